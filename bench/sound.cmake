# The sounds' latency from request to speaker on the game's output, and the whole
# game's idle and music costs and its time to quit (a script around the game).
add_executable(tikirama-sound-latency-bench ${CMAKE_CURRENT_SOURCE_DIR}/sound_latency.cpp)
target_link_libraries(tikirama-sound-latency-bench PRIVATE tikirama_pulse_sound tikirama_qt_sound tikirama_sound)
# It asks pactl through the same helper as the PulseAudio test.
target_include_directories(tikirama-sound-latency-bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/sound_idle_quit.sh ${TIKIRAMA_BIN_DIR}/tikirama-sound-idle-quit-bench
  COPYONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
