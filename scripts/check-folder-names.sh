#!/usr/bin/env bash
# Stops with one line when a folder's path holds a character CMake cannot
# configure a build under (#, ", \ or ;), naming it: CMake's own errors
# there point at the project's files.
# Usage: check-folder-names.sh <folder>...
set -euo pipefail
for folder in "$@"; do
    for character in '#' '"' '\' ';'; do
        if [[ $folder == *"$character"* ]]; then
            echo "The path $folder holds the character $character, which CMake cannot build under: move the clone to a folder whose path has no #, \", \\ or ;." >&2
            exit 1
        fi
    done
done
