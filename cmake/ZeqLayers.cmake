# Every folder under src/ is one static library. Its headers are reached as "folder/file.h"
# through an include root of its own (a folder in the build tree holding one link to the source
# folder), and a target sees only its own root and the roots of what it links. An include of a
# folder the target may not use therefore fails to build.
#
# zeq_add_layer(TARGET FOLDER [OBJECT] [SOURCES ...] [USES target ...] [LINK_ONLY target ...])
#   FOLDER   the folder under src/, e.g. engine or gui/core
#   OBJECT   an object library: one room of a larger folder, whose objects that folder's library
#            takes in; the room's include root keeps its includes below it as a layer's does
#   USES     the layers (and system libraries) whose headers this one includes
#   LINK_ONLY layers that define what this one declares (a factory function defined above it):
#            linked into every program that links this layer, their headers stay out of reach
function(zeq_add_layer target folder)
  cmake_parse_arguments(ARG "OBJECT" "" "SOURCES;USES;LINK_ONLY" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)

  if(ARG_OBJECT)
    add_library(${target} OBJECT ${ARG_SOURCES})
  elseif(ARG_SOURCES)
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  if(ARG_SOURCES)
    if(ZEQ_UNITY_SOURCES)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE zeq_warnings)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${ARG_USES})
  endif()
  foreach(other IN LISTS ARG_LINK_ONLY)
    target_link_libraries(${target} INTERFACE $<LINK_ONLY:${other}>)
  endforeach()
endfunction()
