#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/packages.sh
scripts/build.sh build

echo
echo "The graphical editor is not built yet. What exists so far is the parameter"
echo "model; this prints the mixer's complete parameter tree in the scene text format."
echo
exec build/src/model/orva-tree-dump "$@"
