# The game's start and memory against a bare Qt 6 window of the same size,
# its memory with Music on, and a script that runs them on a private Xvfb
# when no display is set. Not a test: it exits with 1 when a target is
# missed, for use as a check by hand.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TIKIRAMA_XCB_DAMAGE IMPORTED_TARGET xcb xcb-damage)
if(TIKIRAMA_XCB_DAMAGE_FOUND)
  add_executable(tikirama-bare-window ${CMAKE_CURRENT_SOURCE_DIR}/bare_window.cpp)
  target_link_libraries(tikirama-bare-window PRIVATE tikirama_machine Qt6::Widgets)
  add_executable(tikirama-start-bench ${CMAKE_CURRENT_SOURCE_DIR}/start_memory.cpp)
  target_link_libraries(tikirama-start-bench PRIVATE PkgConfig::TIKIRAMA_XCB_DAMAGE)
  add_dependencies(tikirama-start-bench tikirama_game_files tikirama-bare-window)
  foreach(script run_start_bench:tikirama-run-start-bench start_music_memory:tikirama-start-music-bench)
    string(REPLACE ":" ";" script ${script})
    list(GET script 0 source)
    list(GET script 1 program)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${source}.sh ${TIKIRAMA_BIN_DIR}/${program}
      COPYONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endforeach()
endif()
