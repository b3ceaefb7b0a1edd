# The game's version, written once in the project() call of the top
# CMakeLists.txt. Everything that shows or records it takes it from here:
#   TIKIRAMA_VERSION          "1.3": --version, the About box ("v1.3"), the
#                             packages, the AppStream release, the man page
#   TIKIRAMA_VERSION_QUAD     "1.3.0.0": the Windows manifest and installer
#   TIKIRAMA_VERSION_COMMAS   "1,3,0,0": the Windows version resource
# and the file version.txt at the top of each build folder holds
# TIKIRAMA_VERSION on one line, for scripts outside CMake.
set(TIKIRAMA_VERSION ${PROJECT_VERSION})
set(tikirama_version_parts "")
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND tikirama_version_parts 0)
  else()
    list(APPEND tikirama_version_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN tikirama_version_parts "." TIKIRAMA_VERSION_QUAD)
list(JOIN tikirama_version_parts "," TIKIRAMA_VERSION_COMMAS)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/version.txt CONTENT "${TIKIRAMA_VERSION}\n")
