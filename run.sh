#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program's main job.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QUORVAN_HOME=${QUORVAN_HOME:-$PWD/build/home}
mkdir -p "$QUORVAN_HOME"
build/bin/quorvan-cli --version
build/bin/quorvan-cli sample --size medium "$QUORVAN_HOME/sample-medium.ruz"
build/bin/quorvan-cli info "$QUORVAN_HOME/sample-medium.ruz"
