#!/usr/bin/env bash
# The source folder copied into a folder whose path holds an apostrophe, a
# space and letters beyond ASCII ("L'été 2026"), and built there by
# scripts/build.sh (one small target): a second build has nothing to do, and
# after a header of the target changed the files that read it are built
# again. The builds keep their compiler cache and temporary files in the
# test's own folder, write nothing into the desktop's cache, runtime or
# temporary folder, and never run the package step.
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
# The packages are the suite's matter: the copy's package step installs
# nothing, and a package tool that runs all the same leaves its name here.
printf '#!/bin/sh\n' >"$clone/scripts/ensure-deps.sh"
mkdir "$work/tools" "$work/cache" "$work/temporary"
for tool in dpkg-query apt-get sudo; do
    printf '#!/bin/sh\necho %s >>"%s"\nexit 1\n' "$tool" "$work/package-tools" >"$work/tools/$tool"
    chmod +x "$work/tools/$tool"
done
# The compiler cache and its temporary files in folders of the test's own:
# ccache makes its "ccache-tmp" in any runtime folder named, even when told
# another, so none is named. The cache folder of the desktop stands here, to
# show that nothing lands in it.
build() {
    env -u XDG_RUNTIME_DIR PATH="$work/tools:$PATH" XDG_CACHE_HOME="$work/cache" \
        CCACHE_DIR="$work/ccache" CCACHE_TEMPDIR="$work/ccache-tmp" TMPDIR="$work/temporary" \
        BREZOL_BUILD_TARGET="$target" BREZOL_JOBS="${BREZOL_JOBS:-2}" "$clone/scripts/build.sh"
}
built=0
first=$(build 2>&1) || built=$?
if [ -e "$work/package-tools" ]; then
    printf 'The build ran the package tools: %s\n' "$(sort -u "$work/package-tools" | xargs)"
    exit 1
fi
if [ "$built" -ne 0 ]; then
    printf 'The first build of %s failed:\n%s\n' "$target" "$first"
    exit 1
fi
left=$(cd "$work" && find cache temporary -mindepth 1 | sort)
if [ -n "$left" ]; then
    printf 'The build left in the cache or temporary folder:\n%s\n' "$left"
    exit 1
fi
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
