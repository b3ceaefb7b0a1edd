# Music: the MIDI file format, the song tool's notation, the player's song
# rotation and error handling, the nine generated songs and the sequencer
# playing through FluidSynth. None of them needs a sound device.
add_executable(tikirama_music_tests
  music_smf_test.cpp
  music_notation_test.cpp
  music_player_test.cpp
  music_songs_test.cpp
)
target_link_libraries(tikirama_music_tests PRIVATE tikirama_music tikirama_song_composer GTest::gtest_main)
add_dependencies(tikirama_music_tests tikirama_songs)
target_compile_definitions(tikirama_music_tests PRIVATE TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}")
gtest_discover_tests(tikirama_music_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
