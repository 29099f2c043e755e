#!/usr/bin/env bash
# A test that starts the program and one that starts the instance probe,
# each run with no runtime folder named (XDG_RUNTIME_DIR unset) and a
# temporary folder of this test's own that holds the user's runtime folder,
# as Qt makes it there: they leave the temporary folder as they found it.
# Usage: TemporaryFolderTest.sh <program tests> <single instance tests>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runtime="runtime-$(id -un)"
failed=0
check() {
    local program=$1 test=$2
    mkdir -p -m 700 "$work/temporary/$runtime"
    if ! env -u XDG_RUNTIME_DIR TMPDIR="$work/temporary" "$program" --gtest_filter="$test" \
        >"$work/output" 2>&1; then
        printf '%s failed:\n' "$test"
        cat "$work/output"
        failed=1
    fi
    local left
    left=$(cd "$work/temporary" && find . -mindepth 1 | sort)
    if [ "$left" != "./$runtime" ]; then
        printf '%s left the temporary folder holding:\n%s\n' "$test" "$left"
        failed=1
    fi
    rm -rf "$work/temporary"
}
check "$1" ProgramStart.OpensASampleLeagueAndAnswersASecondInstance
check "$2" Starts.ASocketLeftByAnInstanceThatEndedDoesNotStopTheNextStart
exit "$failed"
