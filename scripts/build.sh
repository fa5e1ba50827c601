#!/usr/bin/env bash
# Configures and builds everything into build/ (or $QX_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${QX_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${QX_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
