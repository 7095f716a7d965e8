# SPDX-License-Identifier: MIT
# The layers of docs/architecture.md as libraries: one per folder, from the ground
# up, each linking the layer right below it (and through it every one further
# down). The include rule itself is checked by scripts/check-layers, run as a
# build step that every layer library waits for, so an include that runs back up
# a layer stops the build before anything compiles.

option(KELVANE_LAYERS_ENFORCED "An include that runs back up a layer fails the build" ON)

if(EXISTS ${CMAKE_SOURCE_DIR}/.git)
  if(KELVANE_LAYERS_ENFORCED)
    add_custom_target(kelvane_check_layers
                      COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers
                      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                      COMMENT "Checking that no include runs back up a layer" VERBATIM)
  else()
    # Reported only, for a look at a tree in the middle of a move (-DKELVANE_LAYERS_ENFORCED=OFF).
    add_custom_target(kelvane_check_layers
                      COMMAND sh -c "scripts/check-layers || echo 'check-layers: reported only (KELVANE_LAYERS_ENFORCED is OFF)'"
                      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                      COMMENT "Checking that no include runs back up a layer" VERBATIM)
  endif()
else()
  # A tree without git (an unpacked release) has nothing to list its files by.
  add_custom_target(kelvane_check_layers)
endif()

# kelvane_layer(NAME FOLDER [BELOW...]): the library of FOLDER's sources, linking
# the libraries BELOW it.
function(kelvane_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE kelvane_warnings)
  add_dependencies(${name} kelvane_check_layers)
endfunction()

# kelvane_app_library(NAME SOURCES...): a library of app/, which may use every layer.
function(kelvane_app_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PRIVATE kelvane_warnings)
  add_dependencies(${name} kelvane_check_layers)
endfunction()
