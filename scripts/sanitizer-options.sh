# The sanitizers' options of ./test.sh --sanitize, sourced with the clone's
# folder as its argument; an option the environment sets already is kept.
# clang 14's runtime reads the bounds of a loaded library's thread-local
# block from the 16 bytes before it when the block begins 16 bytes past a
# page, as glibc 2.19 laid them out; here those bytes are the allocator's
# own header, and the leak check stops on the range they make up ("Tracer
# caught signal 11"). Under this glibc it finds no bounds for any other
# such block, so it never scans one as a block of its own; each is
# reached through the thread's table of them all the same, and leaving
# them out of the interception hides no leak.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0}
# The runtime ends a value at a space, a colon or a comma unless it stands
# in quotes; scripts/build.sh refuses a folder whose name holds a double
# quote.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=\"$1/scripts/lsan-suppressions.txt\":print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
