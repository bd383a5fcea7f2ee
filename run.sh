#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program's main job: the desktop program when there is a
# display to show it on, otherwise a headless scheduling run of the medium sample school.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/bin/quorvan ]; then
  exec build/bin/quorvan "$@"
fi
export QUORVAN_HOME=${QUORVAN_HOME:-$PWD/build/home}
mkdir -p "$QUORVAN_HOME"
build/bin/quorvan-cli --version
build/bin/quorvan-cli sample --size medium "$QUORVAN_HOME/sample-medium.ruz"
build/bin/quorvan-cli schedule "$QUORVAN_HOME/sample-medium.ruz" "$QUORVAN_HOME/sample-medium-scheduled.ruz" --seed 1
