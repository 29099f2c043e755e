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
    . "$top/scripts/sanitizer-options.sh" "$top"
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
