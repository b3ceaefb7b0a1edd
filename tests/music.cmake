# Music: the MIDI file format, the song tool's notation, the player's song
# rotation and error handling, the nine generated songs, the instruments a
# song plays and the two sequencers. Standard library only: no Qt, no FluidSynth, no sound device.
add_executable(tikirama_music_tests
  music_instruments_test.cpp
  music_smf_test.cpp
  music_notation_test.cpp
  music_player_test.cpp
  music_sequencer_test.cpp
  music_songs_test.cpp
)
target_link_libraries(tikirama_music_tests PRIVATE tikirama_music tikirama_song_composer GTest::gtest_main)
add_dependencies(tikirama_music_tests tikirama_songs)
target_compile_definitions(tikirama_music_tests PRIVATE TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}")
gtest_discover_tests(tikirama_music_tests PROPERTIES LABELS unit)

# The Linux front end of the music: the SoundFont search and a song played
# through FluidSynth.
add_executable(tikirama_music_fluid_tests music_fluid_test.cpp)
target_link_libraries(tikirama_music_fluid_tests PRIVATE tikirama_fluid_synthesizer tikirama_music tikirama_smf_writer GTest::gtest_main)
add_dependencies(tikirama_music_fluid_tests tikirama_songs)
target_compile_definitions(tikirama_music_fluid_tests PRIVATE TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}")
gtest_discover_tests(tikirama_music_fluid_tests PROPERTIES LABELS sound)

# The game's synthesizer, loaded from its plugin when the music is switched
# on. The test links no FluidSynth: it sees when the plugin brings it.
add_executable(tikirama_music_plugin_tests music_plugin_test.cpp)
target_link_libraries(tikirama_music_plugin_tests PRIVATE tikirama_qt_music GTest::gtest_main)
target_include_directories(tikirama_music_plugin_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(tikirama_music_plugin_tests tikirama_songs)
target_compile_definitions(tikirama_music_plugin_tests PRIVATE TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}")
gtest_discover_tests(tikirama_music_plugin_tests PROPERTIES LABELS sound)
