#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless; works as root without a display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
dir="${QX_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
# The fuzz targets of the file readers: every kept input, then 30 seconds of fuzzing each.
bash scripts/fuzz.sh --ci
