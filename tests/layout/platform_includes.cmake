# SPDX-License-Identifier: MIT
# Fails when a file under platform/ includes a header from a folder that builds
# on it: the runtime must stay free of the game so any host can carry it.
# Run as: cmake -DROOT=<source dir> -P platform_includes.cmake
set(upper core scenes app video economy stream onboarding localization services)
list(JOIN upper "|" upper_alt)
file(GLOB_RECURSE files "${ROOT}/platform/*.h" "${ROOT}/platform/*.cpp")
set(bad "")
foreach(f ${files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${upper_alt})/")
  foreach(line ${lines})
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    string(STRIP "${line}" line)
    string(APPEND bad "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "platform/ includes folders above it:\n${bad}")
endif()
