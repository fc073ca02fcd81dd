#!/usr/bin/env bash
# Configures and builds one build directory:
#
#     scripts/build.sh [DIR [CMAKE_OPTION...]] [-- TARGET...]
#
# DIR is build/ by default; without TARGETs everything is built. When ccache
# is installed, CMake compiles through it (see cmake/BuildSpeed.cmake), so a
# second clone, or the next run of the test command, reuses the objects of the
# last one from the cache in the user's home.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${1:-build}"
shift || true
options=()
targets=()
while [ $# -gt 0 ]; do
    if [ "$1" = "--" ]; then
        shift
        targets=("$@")
        break
    fi
    options+=("$1")
    shift
done

# ccache's own default of 5 GB holds less than the test command's four build
# directories; a size the user chose in their configuration stays.
if command -v ccache >/dev/null && [ -z "${CCACHE_MAXSIZE:-}" ] \
   && ccache --show-config | grep -q '^(default) max_size'; then
    export CCACHE_MAXSIZE=20G
fi

cmake -S . -B "$BUILD_DIR" -G Ninja "${options[@]}"
if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$BUILD_DIR" -j"$(nproc)" --target "${targets[@]}"
else
    cmake --build "$BUILD_DIR" -j"$(nproc)"
fi
