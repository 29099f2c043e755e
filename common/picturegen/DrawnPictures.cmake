# brezol_drawn_pictures(<module target> <table> <resources variable>)
# Draws every picture of the table with picturegen. Bitmaps, icons and cursors
# are listed in <resources variable> as NAME=file for brezol_module_resources;
# picture files land in the program folder under their name.
function(brezol_drawn_pictures target table resources_var)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  set(drawn ${CMAKE_CURRENT_BINARY_DIR}/${target}_drawn)
  file(STRINGS ${table} rows REGEX "^[a-z]")
  set(resources "")
  set(outputs "")
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^([a-z]+)\t([^\t]+)\t" matched "${row}")
    set(kind ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    string(REPLACE "#" "" bare "${name}")
    if(kind STREQUAL "bitmap")
      set(output ${drawn}/bitmaps/${bare}.bmp)
      list(APPEND resources "${name}=${output}")
    elseif(kind STREQUAL "icon")
      set(output ${drawn}/icons/${bare}.png)
      list(APPEND resources "ICON/${name}=${output}")
    elseif(kind STREQUAL "cursor")
      set(output ${drawn}/cursors/${bare}.png)
      list(APPEND resources "CURSOR/${name}=${output}")
    else()
      set(output ${BREZOL_PROGRAM_DIR}/${name})
    endif()
    list(APPEND outputs ${output})
  endforeach()
  # The SVG sources of the table lie in "icons" beside it.
  get_filename_component(table_dir ${table} DIRECTORY)
  file(GLOB svg_sources CONFIGURE_DEPENDS ${table_dir}/icons/*.svg)
  brezol_own_temporary(own_temporary ${drawn}/temporary)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${own_temporary} $<TARGET_FILE:picturegen> ${table} ${drawn} ${BREZOL_PROGRAM_DIR}
    DEPENDS picturegen ${table} ${svg_sources}
    COMMENT "Drawing the pictures of ${target}" VERBATIM)
  # Picture files are no resources; the target still has them built.
  target_sources(${target} PRIVATE ${outputs})
  set(${resources_var} ${resources} PARENT_SCOPE)
endfunction()
