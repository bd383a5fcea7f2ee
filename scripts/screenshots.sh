#!/usr/bin/env bash
# Writes the pictures of the program's windows for review into build/screenshots/: builds the program
# quorvan_screenshots (tests/screenshots/) and runs it offscreen with a data folder of its own, which is
# removed afterwards. Every form of the ribbon is saved in a main window of 1366x768, 1280x800 and
# 1700x900 ("form_<command>_<view>_<width>x<height>.png"), the dialogs and the grids at their own sizes.
# Usage: scripts/screenshots.sh [jobs]   (default: 4; the build folder must be configured, as run.sh does)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-4}
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
fi
nice cmake --build build --target quorvan_screenshots -- -j"$jobs"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
QT_QPA_PLATFORM=offscreen QUORVAN_HOME="$home" build/bin/quorvan_screenshots
echo "screenshots in $(pwd)/build/screenshots"
