# The steps of whole plays on the Qt window against their schedule, the CPU a
# play costs at the four speeds and the time of a full repaint of the machine,
# on the real Qt clock; and a script that runs it on an X server, starting a
# private Xvfb when no display is set. Not a test: it exits with 1 when a
# target is missed, for use as a check by hand.
add_executable(tikirama-window-bench ${CMAKE_CURRENT_SOURCE_DIR}/window_spin_timing.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/window_floor.cpp ${CMAKE_CURRENT_SOURCE_DIR}/window_play_steps.cpp ${CMAKE_CURRENT_SOURCE_DIR}/window_play_schedule.cpp)
target_link_libraries(tikirama-window-bench PRIVATE tikirama_qt_app tikirama_qt_window tikirama_qt_graphics tikirama_qt_timing
                      tikirama_posix_files tikirama_qt_sound)
if(TARGET tikirama_art)
  target_link_libraries(tikirama-window-bench PRIVATE tikirama_art)
endif()
# With xcb at hand a step counts as shown only once the X server has it.
find_path(TIKIRAMA_XCB_INCLUDE_DIR xcb/xcb.h)
find_library(TIKIRAMA_XCB_LIBRARY xcb)
if(TIKIRAMA_XCB_INCLUDE_DIR AND TIKIRAMA_XCB_LIBRARY)
  target_compile_definitions(tikirama-window-bench PRIVATE TIKIRAMA_BENCH_XCB)
  target_include_directories(tikirama-window-bench PRIVATE ${TIKIRAMA_XCB_INCLUDE_DIR})
  target_link_libraries(tikirama-window-bench PRIVATE ${TIKIRAMA_XCB_LIBRARY})
endif()
foreach(script run_on_x run_window_bench)
  string(REPLACE "_" "-" name ${script})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${script}.sh ${TIKIRAMA_BIN_DIR}/tikirama-${name}
    COPYONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
