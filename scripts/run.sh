#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/packages.sh
scripts/build.sh build

echo
echo "The graphical editor is not built yet. What runs today is the mixer"
echo "simulator, a demo mixer on UDP port 10024 that the editor will talk to"
echo "(see docs/simulator.md). Stop it with Ctrl-C."
echo
exec build/src/sim/orva-mixer-sim "$@"
