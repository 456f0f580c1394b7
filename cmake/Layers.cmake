# Helpers that let each folder contribute its files to the layer targets.
#
# Naming rule: in app/, setup/, folders/, report/ and common/, a file whose name
# begins with "frm" is a window and goes into the window library qm_windows;
# every other file is logic and goes into the folder's logic library, which must
# not include Qt (its tests check that the binaries link no Qt module).

# qm_logic_library(<target> DEPENDS <targets>...)
function(qm_logic_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/frm[^/]*\\.cpp$")
  foreach(name IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${name}$")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC qm_settings ${ARG_DEPENDS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE qm_settings ${ARG_DEPENDS})
  endif()
endfunction()

# qm_window_sources(): adds the folder's window files (frm*.cpp) to qm_windows.
function(qm_window_sources)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/frm*.cpp)
  if(sources)
    target_sources(qm_windows PRIVATE ${sources})
  endif()
endfunction()
