# Precompiled headers for every compiled target of the project.
#
# brezol_precompile_all_targets() runs once, after every folder has added its
# targets. Each target gets the precompiled standard, Qt and GoogleTest headers
# its link libraries give it, built once per kind of target by a host target
# (brezolpch_<kind>) and reused from there. The kind is what changes the
# precompiled header's validity: the Qt modules (their QT_*_LIB definitions),
# GoogleTest, position-independent code of a library (-fPIC) or of an
# executable (-fPIE), and the tests' own code (compiled without optimisation,
# cmake/BrezolCodeFlags.cmake); clang refuses a header built otherwise.
#
# clang only: it reads from a precompiled header just the declarations a file
# uses, and a file of the program compiles in a quarter of its time, a test
# file in half. GCC loads the whole header into every compilation and its
# garbage collector walks it again and again: the files that use little of it
# compiled more slowly than without, so GCC builds go without.
#
# A target opts out with the target property BREZOL_NO_PCH set to ON.
# Generated sources (embedded resources) include nothing and skip the header.
option(BREZOL_PCH "Precompile the common standard, Qt and GoogleTest headers" ON)

set(BREZOL_PCH_STANDARD
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <functional> <map>
  <memory> <optional> <set> <string> <string_view> <utility> <vector>)
set(BREZOL_PCH_QT_CORE
  <QByteArray> <QCoreApplication> <QDate> <QDir> <QFile> <QFileInfo> <QObject>
  <QRegularExpression> <QString> <QStringList> <QTimer>)
set(BREZOL_PCH_QT_GUI
  <QColor> <QFont> <QGuiApplication> <QImage> <QPainter> <QPixmap>)
set(BREZOL_PCH_QT_WIDGETS
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFileDialog>
  <QGridLayout> <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QMainWindow>
  <QMdiArea> <QMdiSubWindow> <QProgressBar> <QPushButton> <QRadioButton>
  <QToolButton> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(BREZOL_PCH_GTEST <gtest/gtest.h>)

# Every library <target> links, directly or through other targets; the
# answer is remembered per target.
function(brezol_link_closure target result)
  get_property(known GLOBAL PROPERTY BREZOL_LINK_CLOSURE_${target} SET)
  if(known)
    get_property(closure GLOBAL PROPERTY BREZOL_LINK_CLOSURE_${target})
    set(${result} ${closure} PARENT_SCOPE)
    return()
  endif()
  # A guard against cycles of static libraries.
  set_property(GLOBAL PROPERTY BREZOL_LINK_CLOSURE_${target} "")
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  set(direct "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT imported)
    get_target_property(direct ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  set(closure "")
  foreach(library IN LISTS direct interface)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
    if(NOT library OR library MATCHES "-NOTFOUND$" OR library MATCHES "^\\$<" OR NOT TARGET ${library})
      continue()
    endif()
    get_target_property(aliased ${library} ALIASED_TARGET)
    if(aliased)
      set(library ${aliased})
    endif()
    list(APPEND closure ${library})
    brezol_link_closure(${library} below)
    list(APPEND closure ${below})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY BREZOL_LINK_CLOSURE_${target} "${closure}")
  set(${result} ${closure} PARENT_SCOPE)
endfunction()

# The kind of precompiled header <target> can use, or "" for none.
function(brezol_pch_kind target result)
  set(${result} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  get_target_property(opted_out ${target} BREZOL_NO_PCH)
  if(imported OR opted_out OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  if(NOT sources MATCHES "\\.cpp(;|$)")
    return()
  endif()
  brezol_link_closure(${target} closure)
  set(qt std)
  foreach(module Core Gui Widgets)
    if(Qt6::${module} IN_LIST closure)
      string(TOLOWER ${module} qt)
    endif()
  endforeach()
  set(kind ${qt})
  if(GTest::gtest IN_LIST closure)
    string(APPEND kind _gtest)
  endif()
  if(type STREQUAL "EXECUTABLE")
    string(APPEND kind _pie)
  else()
    string(APPEND kind _pic)
  endif()
  get_target_property(test_code ${target} BREZOL_TEST_CODE)
  if(test_code)
    string(APPEND kind _test)
  endif()
  set(${result} ${kind} PARENT_SCOPE)
endfunction()

# The host target that builds the precompiled header of <kind> once.
function(brezol_pch_host kind)
  if(TARGET brezolpch_${kind})
    return()
  endif()
  string(REPLACE "_" ";" parts ${kind})
  list(GET parts 0 qt)
  set(source ${CMAKE_BINARY_DIR}/pch/brezolpch.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The precompiled header is all this target builds.\n")
  endif()
  add_library(brezolpch_${kind} OBJECT ${source})
  set(headers ${BREZOL_PCH_STANDARD})
  if(qt STREQUAL "core")
    target_link_libraries(brezolpch_${kind} PRIVATE Qt6::Core)
    list(APPEND headers ${BREZOL_PCH_QT_CORE})
  elseif(qt STREQUAL "gui")
    target_link_libraries(brezolpch_${kind} PRIVATE Qt6::Gui)
    list(APPEND headers ${BREZOL_PCH_QT_CORE} ${BREZOL_PCH_QT_GUI})
  elseif(qt STREQUAL "widgets")
    target_link_libraries(brezolpch_${kind} PRIVATE Qt6::Widgets)
    list(APPEND headers ${BREZOL_PCH_QT_CORE} ${BREZOL_PCH_QT_GUI} ${BREZOL_PCH_QT_WIDGETS})
  endif()
  if("gtest" IN_LIST parts)
    target_link_libraries(brezolpch_${kind} PRIVATE GTest::gtest)
    list(APPEND headers ${BREZOL_PCH_GTEST})
  endif()
  if("pie" IN_LIST parts)
    # Compiled as the code of an executable is.
    set_target_properties(brezolpch_${kind} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(brezolpch_${kind} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
  endif()
  if("test" IN_LIST parts)
    target_compile_options(brezolpch_${kind} PRIVATE ${BREZOL_TEST_CODE_OPTIONS})
  endif()
  set_target_properties(brezolpch_${kind} PROPERTIES BREZOL_NO_PCH ON)
  # Without the time of its creation inside, ccache can reuse the header.
  target_compile_options(brezolpch_${kind} PRIVATE -Xclang -fno-pch-timestamp)
  target_precompile_headers(brezolpch_${kind} PRIVATE ${headers})
endfunction()

function(brezol_precompile_all_targets)
  if(NOT BREZOL_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  # The folders found these packages for themselves; their targets are seen
  # here only when found here too.
  find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
  find_package(GTest REQUIRED)
  brezol_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    brezol_pch_kind(${target} kind)
    if(NOT kind)
      continue()
    endif()
    brezol_pch_host(${kind})
    target_precompile_headers(${target} REUSE_FROM brezolpch_${kind})
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      get_source_file_property(generated ${source} TARGET_DIRECTORY ${target} GENERATED)
      if(generated)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
          PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
