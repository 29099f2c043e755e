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
    timeout=600
    ;;
--sanitize)
    "$top/scripts/build.sh" "$top/build-sanitize" -DBREZOL_SANITIZE=ON
    cd "$top/build-sanitize"
    # clang 14's runtime reads the bounds of a loaded library's thread-local
    # block from the 16 bytes before it when the block begins 16 bytes past a
    # page, as glibc 2.19 laid them out; here those bytes are the allocator's
    # own header, and the leak check stops on the range they make up ("Tracer
    # caught signal 11"). Under this glibc it finds no bounds for any other
    # such block, so it never scans one as a block of its own; each is
    # reached through the thread's table of them all the same, and leaving
    # them out of the interception hides no leak.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan-suppressions.txt:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    # A reading that searches a damaged file for its next record runs many
    # times slower under the sanitizers: the League Manager 2.05 sweep of
    # every run takes over ten minutes there.
    timeout=1800
    ;;
*)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
ctest --output-on-failure --parallel "$(nproc)" --timeout "$timeout"
