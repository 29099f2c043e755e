#!/usr/bin/env bash
# The source folder copied into a folder whose path holds an apostrophe, a
# space and letters beyond ASCII ("L'été 2026"), and built there by
# scripts/build.sh (one small target): a second build has nothing to do, and
# after a header of the target changed the files that read it are built
# again.
# Usage: IncrementalBuildTest.sh <source folder> <target> <header, from the source folder>
set -euo pipefail
source=$1
target=$2
header=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone="$work/L'été 2026/brezolant"
mkdir -p "$clone"
# Everything but the build folders and the history, as it is now.
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$clone" -xf -
build() {
    BREZOL_BUILD_TARGET=$target BREZOL_JOBS=${BREZOL_JOBS:-2} "$clone/scripts/build.sh"
}
build >/dev/null
# A real build: a dry run cannot tell whether the folders CMake globs changed.
second=$(build)
if [[ $second != *"no work to do"* ]]; then
    printf 'A second build of %s builds again:\n%s\n' "$target" "$second"
    exit 1
fi
touch "$clone/$header"
if [[ $(build) != *"Building CXX object"* ]]; then
    printf 'After %s changed nothing of %s is built again.\n' "$header" "$target"
    exit 1
fi
