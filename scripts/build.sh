#!/usr/bin/env bash
# Configures and builds the whole project, or only the target named in
# BREZOL_BUILD_TARGET (./run.sh builds "program": the program and what it loads).
# Usage: build.sh [build folder [extra CMake arguments...]]; the folder defaults to build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$top/build}
shift || true
"$top/scripts/check-folder-names.sh" "$top" "$(realpath -m -- "$folder")"
"$top/scripts/ensure-deps.sh"
# clang with precompiled headers builds in about half the time of GCC (scripts/README.md).
# BREZOL_DEBUG_INFO=1: every target with debugging information, to step through
# a failing test; without it the build has none (the sanitizer build always has).
if [ "${BREZOL_DEBUG_INFO:-0}" = 1 ]; then
    set -- "$@" -DBREZOL_DEBUG_INFO=ON
else
    set -- "$@" -DBREZOL_DEBUG_INFO=OFF
fi
# Configures only a folder that has no configuration yet, or with another
# compiler or other CMake arguments than its last configuration here: a
# changed CMakeLists.txt reconfigures through the build's own rule.
arguments=$(printf '%s\n' "${CXX:-clang++}" "$@")
configured="$folder/build-sh-arguments.txt"
if [ ! -f "$folder/CMakeCache.txt" ] || [ "$(cat "$configured" 2>/dev/null)" != "$arguments" ]; then
    cmake -S "$top" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="${CXX:-clang++}" "$@" >/dev/null
    printf '%s\n' "$arguments" > "$configured"
fi
cmake --build "$folder" --parallel "${BREZOL_JOBS:-$(nproc)}" ${BREZOL_BUILD_TARGET:+--target "$BREZOL_BUILD_TARGET"}
