# brezol_module(<name> CORE <static lib> SOURCES <export sources...>)
# A deliverable library: its code lives in a static library, the module adds
# only the exports. The file is <name>.so in the program folder.
function(brezol_module name)
  cmake_parse_arguments(ARG "" "CORE" "SOURCES" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${BREZOL_PROGRAM_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_CORE})
  # clang's sanitizer runtimes live in the program, not in its libraries.
  if(NOT BREZOL_FUZZ AND NOT (BREZOL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# brezol_test(<name> [OWN_TEMPORARY_FOLDERS] SOURCES <...> LIBS <...>)
# One GoogleTest executable registered with CTest; GUI code runs offscreen,
# every test finds the program folder through BREZOL_PROGRAM_DIR and, first on
# its PATH, the test support's stand-in for xdg-open; each test program runs in
# a home of its own, with OWN_TEMPORARY_FOLDERS its temporary and runtime
# folders too.
function(brezol_test name)
  cmake_parse_arguments(ARG "OWN_TEMPORARY_FOLDERS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(home ownhome)
  if(ARG_OWN_TEMPORARY_FOLDERS)
    set(home ownhomewithtemporary)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} openerfirstonpath ${home} testsupport GTest::gtest
                        GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    # One variable per property: the test discovery splits a list of two.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "BREZOL_PROGRAM_DIR=set:${BREZOL_PROGRAM_DIR}"
    DISCOVERY_TIMEOUT 60
    # CTest lists the program's tests when it runs them (again only once the
    # program is rebuilt), not the link: a build that runs no test lists none.
    DISCOVERY_MODE PRE_TEST)
endfunction()

# brezol_season_league(<season text> <folder> <league file> <country> <rule codes> [converter options])
# Turns a season text into a league file of the folder with the season
# converter of the same build, and adds it to the caller's season_leagues.
function(brezol_season_league season folder league country rules)
  set(output ${folder}/${league})
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${output}
    # The data library keeps its settings under the build, not the user's.
    COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config
            $<TARGET_FILE:seasonconverter> ${ARGN} ${season} ${league} ${country} ${rules}
    # The data library takes the bare file name (a stem of at most 10 characters).
    WORKING_DIRECTORY ${folder}
    DEPENDS ${season} seasonconverter BrezolData
    COMMENT "League ${league}"
    VERBATIM)
  set(season_leagues ${season_leagues} ${output} PARENT_SCOPE)
endfunction()

# brezol_own_temporary(<variable> <folder>)
# Qt makes a runtime folder ("runtime-<user>") in the temporary folder when the
# environment names none, and leaves it there. A build step running a Qt
# program starts it as "COMMAND ${<variable>} <program> <arguments>": the
# variable makes <folder> and runs the program with it as its temporary folder.
function(brezol_own_temporary variable folder)
  set(${variable} ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${folder} PARENT_SCOPE)
endfunction()

# brezol_program_target(<name> FOLDERS <folders...>)
# A target that builds every target defined in the folders (and below): the
# program, the libraries it loads and the data files of its program folder,
# without the tests, benchmarks and tools of other folders (save those the
# program's targets depend on).
function(brezol_program_target name)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  add_custom_target(${name})
  foreach(folder IN LISTS ARG_FOLDERS)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
      continue()
    endif()
    brezol_targets_below(${CMAKE_SOURCE_DIR}/${folder} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        add_dependencies(${name} ${target})
      endif()
    endforeach()
  endforeach()
endfunction()

# brezol_targets_below(<folder> <result variable>)
# Every target defined in <folder> and the folders below it.
function(brezol_targets_below folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    brezol_targets_below(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()
