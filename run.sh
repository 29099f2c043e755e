#!/usr/bin/env bash
# Installs what is missing, builds the program and what it loads (no tests,
# no benchmarks: ./test.sh builds those), and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
BREZOL_BUILD_TARGET=program "$top/scripts/build.sh"
program="$top/build/bin/brezol"
if [ -x "$program" ]; then
    first=$("$top/scripts/provide-samples.sh" "$program")
    [ -n "$first" ] && set -- "$first" "$@"
    exec "$program" "$@"
fi
echo "Built into $top/build/bin:"
ls -1 "$top/build/bin"
