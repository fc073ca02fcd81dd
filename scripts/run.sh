#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor. Arguments go to the
# editor: --demo connects it to the bundled mixer simulator.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/packages.sh
scripts/build.sh build

exec build/src/app/ORVA-Edit "$@"
