# What the everyday build (./run.sh, ./test.sh) compiles, and how.
#
# Debugging information: none by default. It took a quarter of the processor
# time of a compilation and most of the time of a link (scripts/README.md);
# -DBREZOL_DEBUG_INFO=ON (BREZOL_DEBUG_INFO=1 ./test.sh) puts it back into
# every target. The sanitizer and fuzzing builds always keep it, for the
# stacks they print, and so does a Debug build.
#
# The tests' own code (every target defined below tests/: test programs,
# fixtures, test support, probe libraries) compiles without optimisation:
# nothing measures its speed, and it compiles in about half the time. The
# program's code keeps the build type's optimisation, so the objects ./run.sh
# builds are the ones ./test.sh links. The sanitizer and fuzzing builds
# compile the tests as the program.

if(BREZOL_SANITIZE OR BREZOL_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(brezol_checked_build ON)
else()
  set(brezol_checked_build OFF)
endif()

option(BREZOL_DEBUG_INFO "Debugging information in every target (the sanitizer, fuzzing and Debug builds always have it)" OFF)
if(NOT BREZOL_DEBUG_INFO AND NOT brezol_checked_build)
  # After the build type's -g, which it cancels.
  add_compile_options(-g0)
endif()

# The options the tests' own code adds to those of every target; the
# precompiled headers of the tests are built with them too.
set(BREZOL_TEST_CODE_OPTIONS "")
if(NOT brezol_checked_build)
  set(BREZOL_TEST_CODE_OPTIONS -O0)
endif()

# brezol_mark_test_code(): gives every target defined below tests/ the tests'
# options and the property BREZOL_TEST_CODE, which gives it precompiled
# headers of its own kind. Runs once, after every folder has added its
# targets.
function(brezol_mark_test_code)
  if(NOT BREZOL_TEST_CODE_OPTIONS OR NOT EXISTS ${CMAKE_SOURCE_DIR}/tests/CMakeLists.txt)
    return()
  endif()
  brezol_targets_below(${CMAKE_SOURCE_DIR}/tests targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    set_target_properties(${target} PROPERTIES BREZOL_TEST_CODE ON)
    target_compile_options(${target} PRIVATE ${BREZOL_TEST_CODE_OPTIONS})
  endforeach()
endfunction()
