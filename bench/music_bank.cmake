# FluidSynth's memory once open, with the whole SoundFont and with the one
# cut down to the songs' instruments.
add_executable(tikirama-music-bank-bench ${CMAKE_CURRENT_SOURCE_DIR}/music_bank_memory.cpp)
target_link_libraries(tikirama-music-bank-bench PRIVATE tikirama_fluid_synthesizer tikirama_music tikirama_rules)
# It reads the songs through the tests' file store.
target_include_directories(tikirama-music-bank-bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
add_dependencies(tikirama-music-bank-bench tikirama_songs)
