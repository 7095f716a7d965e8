# SPDX-License-Identifier: MIT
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

# The desktop metadata names where the project is published: its screenshots'
# addresses and its AppStream id (reverse-DNS of that address) follow it.
set(KELVANE_HOMEPAGE "https://kelvane.example/" CACHE STRING "the project's home page, ending in /")
set(KELVANE_APPSTREAM_ID "example.kelvane.Kelvane" CACHE STRING "the AppStream id of the game")

# The application icon, drawn by the game's sprite rasteriser from a sprite of
# the picture table (PNG through SDL_image, so only with the window).
function(kelvane_icon_rules)
  add_executable(kelvane-icon ${CMAKE_SOURCE_DIR}/app/icon/main.cpp)
  target_link_libraries(kelvane-icon PRIVATE kelvane_window kelvane_warnings)
  set(icons ${CMAKE_BINARY_DIR}/icons)
  set(outputs ${icons}/48x48/kelvane.png ${icons}/128x128/kelvane.png ${icons}/256x256/kelvane.png
              ${icons}/scalable/kelvane.svg)
  add_custom_command(OUTPUT ${outputs}
                     COMMAND kelvane-icon ${CMAKE_SOURCE_DIR}/Resources/Content/sprites.json app_icon ${icons}
                     DEPENDS kelvane-icon ${CMAKE_SOURCE_DIR}/Resources/Content/sprites.json
                     COMMENT "Drawing the application icon")
  add_custom_target(kelvane_icons ALL DEPENDS ${outputs})
  foreach(size 48x48 128x128 256x256)
    install(FILES ${icons}/${size}/kelvane.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
  endforeach()
  install(FILES ${icons}/scalable/kelvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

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

  install(FILES ${CMAKE_SOURCE_DIR}/data/kelvane.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  if(TARGET kelvane-translate)
    install(FILES ${CMAKE_SOURCE_DIR}/data/kelvane-translate.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  endif()
  if(TARGET kelvane_window)
    kelvane_icon_rules()
    configure_file(${CMAKE_SOURCE_DIR}/data/kelvane.metainfo.xml.in
                   ${CMAKE_BINARY_DIR}/data/${KELVANE_APPSTREAM_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_SOURCE_DIR}/data/kelvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_BINARY_DIR}/data/${KELVANE_APPSTREAM_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  endif()
endfunction()
cmake_language(DEFER CALL kelvane_install_rules)
