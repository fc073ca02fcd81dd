#!/usr/bin/env bash
# Configures and builds into build/ (or the directory given as $1, with any
# further CMake options after it).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
shift || true
cmake -S . -B "$BUILD_DIR" -G Ninja "$@"
cmake --build "$BUILD_DIR" -j"$(nproc)"
