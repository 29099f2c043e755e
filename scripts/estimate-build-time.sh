#!/usr/bin/env bash
# Estimates how long a fresh build takes on two cores with an empty compiler
# cache, without building everything: compiles a random sample of the build's
# compilations without ccache, measures the processor time of each, and
# extrapolates the mean to every compilation of the build.
#
# Usage: estimate-build-time.sh [build folder [samples [seed]]]
#   build folder  a configured and built folder (default build/); the sampled
#                 compilations need its generated files and precompiled headers
#   samples       how many compilations to time (default 24)
#   seed          seed of the random choice (default: a new one each run,
#                 printed so that a run can be repeated)
# The objects compiled go to a temporary folder: the build folder is unchanged.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "${1:-$top/build}" && pwd)
samples=${2:-24}
seed=${3:-$RANDOM$RANDOM}
cores=2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every compilation of the default target, the precompiled headers included;
# the compiler launcher (ccache) is dropped so that nothing comes from a cache.
ninja -C "$folder" -t commands \
    | grep -E '(^| )-c [^ ]+' \
    | grep -E ' -o [^ ]+\.(o|gch|pch)( |$)' \
    | awk '{ for (i = 1; i <= NF; i++) if ($i ~ /(^|\/)ccache$/) { $1 = ""; for (j = 2; j <= i; j++) $j = ""; break } print }' \
    | sed -E 's#^ +##' > "$scratch/all"
total=$(wc -l < "$scratch/all")
if [ "$total" -eq 0 ]; then
    echo "no compilation found in $folder" >&2
    exit 1
fi
awk -v seed="$seed" 'BEGIN { srand(seed) } { printf "%.12f\t%s\n", rand(), $0 }' "$scratch/all" \
    | sort -n | awk -v n="$samples" 'NR <= n' | cut -f 2- > "$scratch/sample"

echo "build folder: $folder"
echo "compilations: $total; sampled: $(wc -l < "$scratch/sample") (seed $seed)"
printf '%8s %8s %8s  %s\n' "seconds" "user" "system" "translation unit"
export CCACHE_DISABLE=1
TIMEFORMAT='%U %S'
: > "$scratch/times"
n=0
while IFS= read -r command; do
    n=$((n + 1))
    source=$(sed -E 's#.* -c ([^ ]+).*#\1#' <<< "$command")
    output=$(sed -E 's#.* -o ([^ ]+).*#\1#' <<< "$command")
    # The same command, its object and dependency file written to the scratch folder.
    scratched=$(sed -E "s# -o [^ ]+# -o $scratch/out.$n.${output##*.}#; s# -MF [^ ]+# -MF $scratch/out.$n.d#" \
        <<< "$command")
    spent=$( { time (cd "$folder" && eval "$scratched" > /dev/null 2>&1); } 2>&1 ) || {
        echo "failed: $command" >&2
        exit 1
    }
    rm -f "$scratch/out.$n".*
    echo "$spent" >> "$scratch/times"
    awk -v source="${source#"$top"/}" '{ printf "%8.2f %8.2f %8.2f  %s\n", $1 + $2, $1, $2, source }' <<< "$spent"
done < "$scratch/sample"

# Mean and its standard error; the total is the mean times every compilation,
# spread over two cores. User and system time apart: on a loaded machine the
# system time (page faults) grows most.
awk -v total="$total" -v cores="$cores" '
    { sum += $1 + $2; squares += ($1 + $2) ^ 2; user += $1; kernel += $2; n++ }
    END {
        mean = sum / n
        variance = n > 1 ? (squares - n * mean * mean) / (n - 1) : 0
        error = sqrt(variance / n)
        minutes = mean * total / cores / 60
        spread = error * total / cores / 60
        printf "mean %.2f s of processor time per compilation (standard error %.2f s; user %.2f s, system %.2f s)\n", mean, error, user / n, kernel / n
        printf "estimate: %.1f minutes of compilation on %d cores (+/- %.1f)\n", minutes, cores, spread
    }' "$scratch/times"
