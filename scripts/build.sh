#!/usr/bin/env bash
# Configures and builds the whole project, or only the target named in
# BREZOL_BUILD_TARGET (./run.sh builds "program": the program and what it loads).
# Usage: build.sh [build folder [extra CMake arguments...]]; the folder defaults to build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$top/build}
shift || true
"$top/scripts/ensure-deps.sh"
# clang with precompiled headers builds in about half the time of GCC (scripts/README.md).
cmake -S "$top" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="${CXX:-clang++}" "$@" >/dev/null
cmake --build "$folder" --parallel "${BREZOL_JOBS:-$(nproc)}" ${BREZOL_BUILD_TARGET:+--target "$BREZOL_BUILD_TARGET"}
