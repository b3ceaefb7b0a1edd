# Sound effects: the wave reader, the mixer, the sound channel, the play
# operations, the Sound menu and the generated wave files. None of them needs
# a sound device.
add_executable(tikirama_sound_tests
  sound_wave_test.cpp
  sound_mixer_test.cpp
  sound_channel_test.cpp
  sound_board_test.cpp
  sound_menu_test.cpp
  sound_output_test.cpp
  sound_files_test.cpp
  sound_system_test.cpp
)
target_link_libraries(tikirama_sound_tests PRIVATE tikirama_sound GTest::gtest_main)
add_dependencies(tikirama_sound_tests tikirama_sounds tikirama_soundsynth)
target_compile_definitions(tikirama_sound_tests PRIVATE
  TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}"
  TIKIRAMA_SOUND_SYNTH="$<TARGET_FILE:tikirama_soundsynth>"
  TIKIRAMA_SOUND_SCORE="${PROJECT_SOURCE_DIR}/tools/sounds/sounds.score")
gtest_discover_tests(tikirama_sound_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The real path into a sound server: a private PulseAudio server with a null
# sink, recorded while the game's output plays into it. A program of its own,
# so it can be run alone; it skips when no server can be started.
add_executable(tikirama_sound_device_test sound_device_test.cpp)
target_link_libraries(tikirama_sound_device_test PRIVATE tikirama_sound GTest::gtest_main)
gtest_discover_tests(tikirama_sound_device_test
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" RUN_SERIAL TRUE)
