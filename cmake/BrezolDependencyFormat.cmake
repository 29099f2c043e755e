# How the build learns which headers each file read. Debian 12's ninja (1.11)
# reads a compiler's dependency file only up to a character outside a short
# set (an apostrophe, a quote, "&", ";"...): in a folder such as "L'été 2026"
# every object then misses an input and is built again on every run. Under
# Ninja, clang lists the headers it reads as cl.exe does instead, on its
# standard output (its --show-includes, the system headers included), which
# ninja reads line by line, whole, whatever the characters of the path, and
# keeps in its own log. GCC has no such listing and keeps its dependency files.
if(CMAKE_GENERATOR MATCHES "Ninja" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_CXX_DEPFILE_FORMAT msvc)
  set(CMAKE_CL_SHOWINCLUDES_PREFIX "Note: including file: ")
  set(CMAKE_DEPFILE_FLAGS_CXX "-Xclang --show-includes -Xclang -sys-header-deps")
endif()
