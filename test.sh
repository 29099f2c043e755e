#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# --sanitize: the same under AddressSanitizer and UndefinedBehaviorSanitizer,
# built into build-sanitize/.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
case "${1:-}" in
"")
    "$top/scripts/build.sh"
    cd "$top/build"
    ;;
--sanitize)
    "$top/scripts/build.sh" "$top/build-sanitize" -DBREZOL_SANITIZE=ON
    cd "$top/build-sanitize"
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan-suppressions.txt:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    ;;
*)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
