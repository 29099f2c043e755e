#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/build.sh"
program="$top/build/bin/brezol"
if [ -x "$program" ]; then
    exec "$program" "$@"
fi
echo "Built into $top/build/bin:"
ls -1 "$top/build/bin"
