# How loud the game's wave sounds are: the loudness meter against reference
# tones, the synthesizer's levelling, and the built sounds against each other.
add_executable(loudness_test ${CMAKE_CURRENT_LIST_DIR}/loudness_test.cpp)
target_link_libraries(loudness_test PRIVATE tikirama_loudness tikirama_sound GTest::gtest_main)
add_dependencies(loudness_test tikirama_sounds tikirama_soundsynth)
target_compile_definitions(loudness_test PRIVATE
  TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}"
  TIKIRAMA_SOUND_SYNTH="$<TARGET_FILE:tikirama_soundsynth>")
gtest_discover_tests(loudness_test PROPERTIES LABELS data ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
