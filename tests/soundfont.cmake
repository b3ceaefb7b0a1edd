# SoundFont files read and cut down to the presets the songs play: small
# banks built in the test, no FluidSynth.
add_executable(tikirama_soundfont_tests soundfont_subset_test.cpp)
target_link_libraries(tikirama_soundfont_tests PRIVATE tikirama_soundfont_subset GTest::gtest_main)
gtest_discover_tests(tikirama_soundfont_tests PROPERTIES LABELS unit)

# The game's songs through FluidSynth with the system's TimGM6mb, whole and
# cut down to the songs' instruments.
add_executable(tikirama_music_fluid_subset_tests music_fluid_subset_test.cpp)
target_link_libraries(tikirama_music_fluid_subset_tests PRIVATE tikirama_fluid_synthesizer tikirama_music GTest::gtest_main)
target_include_directories(tikirama_music_fluid_subset_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(tikirama_music_fluid_subset_tests tikirama_songs)
target_compile_definitions(tikirama_music_fluid_subset_tests PRIVATE TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}")
gtest_discover_tests(tikirama_music_fluid_subset_tests PROPERTIES LABELS sound)
