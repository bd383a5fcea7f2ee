#!/usr/bin/env bash
# Times what CI does: clones the committed main into a temporary folder and runs ./test.sh there, pinned to
# two cores. Packages must be installed already (the first ./test.sh or ./run.sh does that).
# Usage: scripts/time_fresh_clone.sh [cold|warm] [cores]
#   cold: the compiler cache is disabled, so everything is compiled (the figure CI sees on a new machine);
#   warm: the compiler cache is used, as CI does on a machine where a local build ran before.
set -euo pipefail
mode=${1:-cold}
cores=${2:-0,1}
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q --branch main "$repo" "$work/main"
case $mode in
  cold) export CCACHE_DISABLE=1 ;;
  warm) unset CCACHE_DISABLE ;;
  *) echo "usage: $0 [cold|warm] [cores]" >&2; exit 2 ;;
esac
cd "$work/main"
start=$(date +%s)
taskset -c "$cores" ./test.sh > "$work/test.log" 2>&1 || { tail -40 "$work/test.log"; exit 1; }
end=$(date +%s)
grep -E "tests passed|tests failed" "$work/test.log" || true
echo "$mode, cores $cores: $(( (end - start) / 60 )) min $(( (end - start) % 60 )) s"
