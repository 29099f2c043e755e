# Unity builds: the everyday build (./run.sh, ./test.sh) compiles each
# target's files eight at a time, as one file that includes them. What a
# compilation pays whatever its size (the precompiled header, the inline
# functions and templates every file of a target instantiates again) is paid
# once per eight files: a fresh build takes a third less processor time
# (scripts/README.md). The sanitizer, fuzzing and Debug builds compile each
# file alone, as before; so does -DBREZOL_UNITY=OFF.
#
# Files of one batch share their file-local names (an unnamed namespace,
# static functions). A file that keeps a name one of its neighbours also
# keeps (a text's number, a help topic, a colour named alike) is compiled
# alone: its folder lists it with brezol_compile_alone(). A new file that
# clashes so fails to compile, naming both definitions; list it there, or
# give its name a meaning of its own.

option(BREZOL_UNITY "Compile the files of each target in batches (unity builds)" ON)
if(BREZOL_UNITY AND NOT brezol_checked_build)
  # Read by every target defined after this point.
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
  # GCC takes a file its batch includes for a header, and warns where a class
  # derives from a type of that file's unnamed namespace, as each file
  # including the header would see a type of its own (-Wsubobject-linkage):
  # no other file includes it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()

# brezol_compile_alone(<files...>): the files, of targets defined in the
# calling folder, are compiled on their own rather than in a batch.
function(brezol_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
