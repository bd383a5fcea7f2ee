#!/usr/bin/env bash
# Times whole runs of `quorvan-cli schedule` on the sample schools, one process per seed, and prints per
# size the median and worst wall time, the median and worst peak memory and the median and worst share
# of periods placed. The size "constrained" is the large school with its constraint-heavy records.
# Usage: bench/schedule_runs.sh [build folder] [seeds] [sizes...]
set -euo pipefail
build=${1:-build}
seeds=${2:-10}
shift $(( $# > 2 ? 2 : $# )) || true
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(medium large)
cli="$build/bin/quorvan-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
timer=""
[ -x /usr/bin/time ] && timer="/usr/bin/time -f %M_%U_%S -o $work/memory.txt"
export QUORVAN_HOME="$work/home"
mkdir -p "$QUORVAN_HOME"
for size in "${sizes[@]}"; do
    if [ "$size" = constrained ]; then
        "$cli" sample --size large --constraints "$work/$size.ruz"
    else
        "$cli" sample --size "$size" "$work/$size.ruz"
    fi
    : > "$work/$size.times"
    : > "$work/$size.memory"
    for seed in $(seq 1 "$seeds"); do
        start=$(date +%s%N)
        # Peak memory (KB) from GNU time where installed.
        echo 0_0_0 > "$work/memory.txt"
        $timer "$cli" schedule "$work/$size.ruz" "$work/out.ruz" --seed "$seed" > "$work/report.txt" 2> /dev/null
        end=$(date +%s%N)
        counts=$(head -1 "$work/report.txt" | sed -E 's/[^0-9]*([0-9]+) \/ ([0-9]+).*/\1 \2/')
        echo "$(( (end - start) / 1000000 )) $counts" >> "$work/$size.times"
        tail -1 "$work/memory.txt" | tr _ ' ' >> "$work/$size.memory"
    done
    # Wall time and placed share, each sorted on its own, give the medians and the worst cases.
    sort -n -k1,1 "$work/$size.times" | awk -v size="$size" '
        { ms[NR] = $1; if ($2 == $3) full++ }
        END {
            med = NR % 2 ? ms[(NR + 1) / 2] : (ms[NR / 2] + ms[NR / 2 + 1]) / 2
            printf "%-11s %d runs  wall median %d ms, worst %d ms  complete %d/%d", size, NR, med, ms[NR], full, NR
        }'
    sort -n "$work/$size.memory" | awk '
        { kb[NR] = $1 }
        END { printf "  peak memory median %.1f MB, worst %.1f MB", (NR % 2 ? kb[(NR + 1) / 2] : (kb[NR / 2] + kb[NR / 2 + 1]) / 2) / 1024, kb[NR] / 1024 }'
    # Processor time (user and system), which a busy machine disturbs less than the wall time.
    awk '{ printf "%d\n", ($2 + $3) * 1000 }' "$work/$size.memory" | sort -n | awk '
        { ms[NR] = $1 }
        END { printf "  cpu median %d ms, worst %d ms", NR % 2 ? ms[(NR + 1) / 2] : (ms[NR / 2] + ms[NR / 2 + 1]) / 2, ms[NR] }'
    awk '{ printf "%.4f\n", 100.0 * $2 / $3 }' "$work/$size.times" | sort -g | awk '
        { p[NR] = $1 }
        END { printf "  placed median %.2f%%, worst %.2f%%\n", NR % 2 ? p[(NR + 1) / 2] : (p[NR / 2] + p[NR / 2 + 1]) / 2, p[1] }'
done
