# Sound effects: the wave reader, the mixer and its timing, the silent
# output and the one whose device opens later, the sound channel, the play operations, the Sound menu's model and
# the generated wave files. Standard library only: no Qt, no sound device.
add_executable(tikirama_sound_tests
  sound_wave_test.cpp
  sound_mixer_test.cpp
  sound_channel_test.cpp
  sound_board_test.cpp
  sound_menu_test.cpp
  sound_output_test.cpp
  sound_files_test.cpp
  sound_late_device_test.cpp
  sound_system_test.cpp
)
target_link_libraries(tikirama_sound_tests PRIVATE tikirama_sound GTest::gtest_main)
# The tests' own support header names the music switch as "sound/...".
target_include_directories(tikirama_sound_tests PRIVATE ${PROJECT_SOURCE_DIR}/media)
add_dependencies(tikirama_sound_tests tikirama_sounds tikirama_soundsynth)
target_compile_definitions(tikirama_sound_tests PRIVATE
  TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}"
  TIKIRAMA_SOUND_SYNTH="$<TARGET_FILE:tikirama_soundsynth>"
  TIKIRAMA_SOUND_SCORE="${PROJECT_SOURCE_DIR}/tools/sounds/sounds.score")
gtest_discover_tests(tikirama_sound_tests PROPERTIES LABELS unit)

# The Linux front end of the sounds: the blocks the sound server is fed, and
# the game's output loaded from its plugin (a missing or broken one leaves
# the game silent, saying why).
add_executable(tikirama_sound_qt_tests sound_stream_blocks_test.cpp sound_plugin_test.cpp)
target_link_libraries(tikirama_sound_qt_tests PRIVATE tikirama_pulse_sound tikirama_qt_sound GTest::gtest_main)
target_include_directories(tikirama_sound_qt_tests PRIVATE ${PROJECT_SOURCE_DIR}/media ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(tikirama_sound_qt_tests PRIVATE TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}")
gtest_discover_tests(tikirama_sound_qt_tests PROPERTIES LABELS unit)

# The real path into a sound server: a private PulseAudio server with a null
# sink, recorded while the game's output plays into it: single sounds, and
# the spin animation's sounds on the game's clock at each spin speed. A
# program of its own, so it can be run alone; it skips when no server can be
# started.
add_executable(tikirama_sound_device_test sound_device_test.cpp)
target_link_libraries(tikirama_sound_device_test PRIVATE tikirama_pulse_sound tikirama_sound tikirama_qt_app tikirama_machine_drawing
                      GTest::gtest_main)
gtest_discover_tests(tikirama_sound_device_test
  PROPERTIES LABELS sound ENVIRONMENT "QT_QPA_PLATFORM=offscreen" RUN_SERIAL TRUE)
