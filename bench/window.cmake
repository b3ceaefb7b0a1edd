# The spin animation's frame pacing on the Qt window and CPU use at the four speeds, and the
# time of a full repaint of the machine, on the real Qt clock.
add_executable(tikirama-window-bench ${CMAKE_CURRENT_SOURCE_DIR}/window_spin_timing.cpp)
target_link_libraries(tikirama-window-bench PRIVATE tikirama_qt_app tikirama_qt_window tikirama_qt_graphics tikirama_qt_timing
                      tikirama_qt_files tikirama_qt_sound)
if(TARGET tikirama_art)
  target_link_libraries(tikirama-window-bench PRIVATE tikirama_art)
endif()
