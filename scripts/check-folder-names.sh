#!/usr/bin/env bash
# Stops with one line when a folder's path holds a character CMake cannot
# configure a build under (#, ", \ or ;), naming the folder of the path that
# holds it: CMake's own errors there point at the project's files.
# Usage: check-folder-names.sh <folder>...
set -euo pipefail
for folder in "$@"; do
    for character in '#' '"' '\' ';'; do
        if [[ $folder == *"$character"* ]]; then
            # The first folder of the path whose name holds the character.
            holder=${folder%%"$character"*}${character}
            rest=${folder#"$holder"}
            holder=$holder${rest%%/*}
            echo "The path $folder holds the character $character in the folder $holder, which CMake cannot build under: rename that folder, or choose a path without #, \", \\ or ;." >&2
            exit 1
        fi
    done
done
