# Which front end to build over the core: "qt" (the Linux game with its
# tests), "win32" (the Windows game, cross-built with mingw-w64) or "none"
# (the core alone, which needs no library besides the C++ standard library) or
# "web" (the browser game, built with Emscripten).
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(tikirama_default_front_end win32)
else()
  set(tikirama_default_front_end qt)
endif()
set(TIKIRAMA_FRONT_END ${tikirama_default_front_end} CACHE STRING "The front end to build: none, qt, win32 or web")
set_property(CACHE TIKIRAMA_FRONT_END PROPERTY STRINGS none qt win32 web)
if(NOT TIKIRAMA_FRONT_END MATCHES "^(none|qt|win32|web)$")
  message(FATAL_ERROR "TIKIRAMA_FRONT_END is '${TIKIRAMA_FRONT_END}'; it must be none, qt, win32 or web")
endif()
message(STATUS "Front end: ${TIKIRAMA_FRONT_END}")
# The browser game unwinds a play that the player ends with an exception,
# which Emscripten compiles only when asked to, in every part of the game.
if(TIKIRAMA_FRONT_END STREQUAL "web")
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()
