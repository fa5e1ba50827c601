#!/usr/bin/env bash
# Configures and builds.
#   build.sh            everything (program, tools, tests, benchmarks) into build/ (or $QX_BUILD_DIR)
#   build.sh --program  the program and the pictures the program folder is seeded with, into
#                       build-programm/ (or $QX_BUILD_DIR), without tests and benchmarks
set -euo pipefail
cd "$(dirname "$0")/.."
typ="${QX_BUILD_TYPE:-RelWithDebInfo}"
case "${1:-}" in
    --program)
        dir="${QX_BUILD_DIR:-build-programm}"
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$typ" -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF >/dev/null
        cmake --build "$dir" -j "$(nproc)" --target qx musterbilder_erzeugen
        ;;
    "")
        dir="${QX_BUILD_DIR:-build}"
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$typ" -DQX_BUILD_TESTS=ON -DQX_BUILD_BENCH=ON >/dev/null
        cmake --build "$dir" -j "$(nproc)"
        ;;
    *) echo "Aufruf: build.sh [--program]" >&2; exit 2 ;;
esac
