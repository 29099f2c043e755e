#!/usr/bin/env bash
# A build step of a target that runs a Qt program, as ninja runs it, writing
# into folders of the test's own with an empty temporary folder: it leaves
# nothing in the temporary folder.
# Usage: QtStepTest.sh <build folder> <target> <program the step runs>
#                      <the step's own folder> <program folder>
set -euo pipefail
build=$1
target=$2
tool=$3
own=$4
program=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The build quotes a path that holds a space or an apostrophe: the tool's name
# then ends with a quote. No line found is said below, not left to set -e.
step=$(ninja -C "$build" -t commands "$target" | grep -F -- "$own" |
    grep -F -e "/$tool " -e "/$tool\"" | tail -n 1) || true
if [ -z "$step" ]; then
    echo "The build has no step of $target running $tool into $own."
    exit 1
fi
step=${step//"$own"/"$work/own"}
step=${step//"$program"/"$work/program"}
mkdir "$work/temporary" "$work/program"
if ! (cd "$build" && env -u XDG_RUNTIME_DIR TMPDIR="$work/temporary" bash -c "$step"); then
    echo "The step failed: $step"
    exit 1
fi
if [ -z "$(find "$work/own" "$work/program" -mindepth 1 -not -path "$work/own/temporary*" -print -quit)" ]; then
    echo "The step wrote nothing: $step"
    exit 1
fi
left=$(ls -A "$work/temporary")
if [ -n "$left" ]; then
    printf 'The step left in the temporary folder:\n%s\n' "$left"
    exit 1
fi
