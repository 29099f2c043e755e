#!/usr/bin/env bash
# The sanitizers' options of ./test.sh --sanitize for a clone whose path
# holds an apostrophe, a space and letters beyond ASCII ("L'été 2026"): a
# program built with the sanitizers, whose one leak the clone's suppressions
# file names, runs under them to its end without a word; the same file
# without that line, the leak is reported.
# Usage: SanitizerOptionsTest.sh <source folder>
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone="$work/L'été 2026/brezolant"
mkdir -p "$clone/scripts"
cp "$source/scripts/sanitizer-options.sh" "$clone/scripts/"
suppressions="$clone/scripts/lsan-suppressions.txt"
cat >"$work/program.c" <<'PROGRAM'
#include <stdlib.h>
void* kept;
__attribute__((noinline)) void leakOnPurpose(void) {
    kept = malloc(8);
    kept = 0;
}
int main(void) {
    leakOnPurpose();
    return 0;
}
PROGRAM
clang -g -O0 -fsanitize=address,undefined "$work/program.c" -o "$work/program"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
. "$clone/scripts/sanitizer-options.sh" "$clone"
{
    cat "$source/scripts/lsan-suppressions.txt"
    echo "leak:leakOnPurpose"
} >"$suppressions"
if ! output=$("$work/program" 2>&1) || [ -n "$output" ]; then
    printf 'The program under the sanitizers with the options for %s:\n%s\n' "$clone" "$output"
    exit 1
fi
cp "$source/scripts/lsan-suppressions.txt" "$suppressions"
if ("$work/program") >/dev/null 2>&1; then
    echo "The leak the suppressions file no longer names is not reported."
    exit 1
fi
