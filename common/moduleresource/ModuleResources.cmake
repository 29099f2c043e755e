# brezol_module_resources(<module target> RESOURCES <name>=<file> ...)
# Compiles the files into the module as its named resources and adds the
# GetModuleResource export over them. A module without resources calls it
# with no RESOURCES and still carries the export.
function(brezol_module_resources target)
  cmake_parse_arguments(ARG "" "" "RESOURCES" ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  set(files "")
  foreach(resource IN LISTS ARG_RESOURCES)
    string(REGEX REPLACE "^[^=]*=" "" file "${resource}")
    list(APPEND files ${file})
  endforeach()
  string(REPLACE ";" "|" resources "${ARG_RESOURCES}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DRESOURCES=${resources}"
            -P ${BREZOL_MODULE_RESOURCE_DIR}/EmbedResources.cmake
    DEPENDS ${files} ${BREZOL_MODULE_RESOURCE_DIR}/EmbedResources.cmake
    COMMENT "Embedding the resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output} ${BREZOL_MODULE_RESOURCE_DIR}/ModuleResourceExport.cpp)
  target_include_directories(${target} PRIVATE ${BREZOL_MODULE_RESOURCE_DIR})
endfunction()
