#!/usr/bin/env bash
# scripts/build.sh from a clone, or into a build folder, whose path holds a
# character CMake cannot build under: one line naming the character and the
# folder that holds it, before CMake or the package step runs. A path with an
# apostrophe, a space or a dollar passes the check.
# Usage: FolderNamesTest.sh <source folder>
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
for tool in cmake dpkg-query apt-get sudo; do
    printf '#!/bin/sh\necho %s >>"%s"\nexit 1\n' "$tool" "$work/tools-run" >"$work/tools/$tool"
    chmod +x "$work/tools/$tool"
done
failed=0
# The clone's folder, the build folder, the character and the folder holding
# it that the line names.
while IFS='|' read -r clone build character holder; do
    mkdir -p "$work/$clone/brezolant"
    cp -r "$source/scripts" "$work/$clone/brezolant/"
    output=$(PATH="$work/tools:$PATH" "$work/$clone/brezolant/scripts/build.sh" "$work/$build" 2>&1) &&
        status=0 || status=$?
    if [ "$status" -eq 0 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] ||
        [[ $output != *"the character $character in the folder $work/$holder,"* ]] ||
        [ -e "$work/tools-run" ] ||
        [ -e "$work/$build" ]; then
        printf 'A clone in "%s" building into "%s" (exit %s, tools run: %s):\n%s\n' "$clone" \
            "$build" "$status" "$(cat "$work/tools-run" 2>/dev/null | xargs)" "$output"
        failed=1
    fi
    rm -rf "$work/tools-run" "${work:?}/$clone"
done <<'CASES'
a#b|build|#|a#b
a"b|build|"|a"b
a\b|build|\|a\b
a;b|build|;|a;b
L'été 2026|x#y|#|x#y
L'été 2026|p;q/build|;|p;q
CASES
if ! output=$("$source/scripts/check-folder-names.sh" "$work/L'été 2026 \$HOME" 2>&1) ||
    [ -n "$output" ]; then
    printf 'A path with an apostrophe, a space and a dollar is refused:\n%s\n' "$output"
    failed=1
fi
exit "$failed"
