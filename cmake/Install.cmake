# Installing the game: where each file goes (GNUInstallDirs), how the installed
# game finds its resources, and a build that compiles no path of the machine
# that made it into the binaries.
include(GNUInstallDirs)

if(KELVANE_FUZZ)
  return()
endif()

# Debug information and __FILE__ name sources relative to the tree, so the
# binaries are the same wherever the tree was built.
add_compile_options("-ffile-prefix-map=${CMAKE_BINARY_DIR}=." "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.")

# A game run from the build tree finds its resources through this link beside
# the executable; the link is not installed.
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/Resources" "${CMAKE_BINARY_DIR}/Resources" SYMBOLIC)

# The rules need the targets, which are made after this file is read.
function(kelvane_install_rules)
  file(RELATIVE_PATH data_from_bin "${CMAKE_INSTALL_FULL_BINDIR}"
       "${CMAKE_INSTALL_FULL_DATADIR}/kelvane")
  target_compile_definitions(kelvane_platform PRIVATE KELVANE_DATA_FROM_BINDIR="${data_from_bin}")

  install(TARGETS kelvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(TARGET kelvane-translate)
    install(TARGETS kelvane-translate RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/Resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvane)
  install(FILES ${CMAKE_SOURCE_DIR}/docs/demo.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvane)
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kelvane)
endfunction()
cmake_language(DEFER CALL kelvane_install_rules)
