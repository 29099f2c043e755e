#!/usr/bin/env bash
# The benchmarks that make settings, a catalogue or start the program, each
# run once for one benchmark with a home and a temporary folder of the
# test's own, empty, and none of the desktop's folders named: they write
# nothing into the home and leave nothing in the temporary folder.
# Usage: BenchFoldersTest.sh <folder of the benchmark programs>
set -euo pipefail
benches=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# What the benchmarks leave in folders is this test's matter, not their leaks:
# in the sanitizer build they run without the leak check. Nor the strict
# string checks: StartupBench starts the program on a real X server, where
# xkbcommon hands strndup a keymap name with no zero within its bound, which
# those checks take for a read past the block (the tests use no X server).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:strict_string_checks=0"
for run in "CatalogueBench BM_BuildLeagueCatalogue" "TableBench LeagueTableWindowText" \
    "StartupBench ProgramStart"; do
    read -r program benchmark <<<"$run"
    mkdir "$work/home" "$work/temporary"
    if ! env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME \
        -u XDG_RUNTIME_DIR HOME="$work/home" TMPDIR="$work/temporary" \
        "$benches/$program" --benchmark_filter="^$benchmark(/|\$)" --benchmark_repetitions=1 \
        --benchmark_min_time=0.001 >"$work/output" 2>&1 ||
        grep -q -e "Failed to match" -e "ERROR OCCURRED" "$work/output"; then
        printf '%s failed:\n' "$program"
        cat "$work/output"
        failed=1
    fi
    for folder in home temporary; do
        left=$(cd "$work/$folder" && find . -mindepth 1 | sort)
        if [ -n "$left" ]; then
            printf '%s left in its %s folder:\n%s\n' "$program" "$folder" "$left"
            failed=1
        fi
    done
    rm -rf "$work/home" "$work/temporary"
done
exit "$failed"
