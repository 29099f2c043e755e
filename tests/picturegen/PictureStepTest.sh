#!/usr/bin/env bash
# The build's picture-drawing step of a target, as ninja runs it, drawn into
# folders of the test's own with an empty temporary folder: it leaves nothing
# in the temporary folder.
# Usage: PictureStepTest.sh <build folder> <target> <its drawn folder> <program folder>
set -euo pipefail
build=$1
target=$2
drawn=$3
program=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
step=$(ninja -C "$build" -t commands "$target" | grep -F -- "$drawn" | grep -F picturegen | tail -n 1)
if [ -z "$step" ]; then
    echo "The build has no picture step of $target drawing into $drawn."
    exit 1
fi
step=${step//"$drawn"/"$work/drawn"}
step=${step//"$program"/"$work/program"}
mkdir "$work/temporary" "$work/program"
(cd "$build" && TMPDIR="$work/temporary" bash -c "$step")
if [ -z "$(ls -A "$work/drawn")" ]; then
    echo "The step drew nothing: $step"
    exit 1
fi
left=$(ls -A "$work/temporary")
if [ -n "$left" ]; then
    printf 'The step left in the temporary folder:\n%s\n' "$left"
    exit 1
fi
