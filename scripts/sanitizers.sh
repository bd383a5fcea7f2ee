#!/usr/bin/env bash
# Runs the sanitizer presets on this checkout: configures and builds the asan preset (clang, file by file)
# and runs its whole suite through ctest under AddressSanitizer and UndefinedBehaviorSanitizer, then
# configures and builds the fuzz preset. Run it before stopping whenever widgets, readers or threads
# changed. The builds stay in build-asan/ and build-fuzz/, so a second run rebuilds only what changed.
# Usage: scripts/sanitizers.sh [jobs]   (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
start=$(date +%s)
cmake --preset asan > /dev/null
nice cmake --build build-asan -- -j"$jobs"
built=$(date +%s)
status=0
(cd build-asan && ctest --output-on-failure -j"$jobs") || status=$?
cmake --preset fuzz > /dev/null
nice cmake --build build-fuzz -- -j"$jobs"
end=$(date +%s)
echo "asan build $(( (built - start) / 60 )) min $(( (built - start) % 60 )) s; asan ctest exit $status;" \
     "fuzz preset built; $(( (end - start) / 60 )) min in all"
exit "$status"
