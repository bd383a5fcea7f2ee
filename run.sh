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
sample="$QUORVAN_HOME/sample-medium.ruz"
scheduled="$QUORVAN_HOME/sample-medium-scheduled.ruz"
build/bin/quorvan-cli sample --size medium "$sample"
echo "示例学校已保存到: $sample"
build/bin/quorvan-cli schedule "$sample" "$scheduled" --seed 1
echo "排课结果已保存到: $scheduled"
