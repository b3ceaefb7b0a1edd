# How fast the Windows game's dialogs answer under wine: a watcher of the
# screen for bench/wine_dialogs/dialog_answers.sh. Not a test: the script
# prints figures, with and without a window manager on the display.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TIKIRAMA_XCB IMPORTED_TARGET xcb)
if(TIKIRAMA_XCB_FOUND)
  add_executable(tikirama-screen-watch ${CMAKE_CURRENT_SOURCE_DIR}/wine_dialogs/ScreenWatch.cpp)
  target_link_libraries(tikirama-screen-watch PRIVATE PkgConfig::TIKIRAMA_XCB)
endif()
