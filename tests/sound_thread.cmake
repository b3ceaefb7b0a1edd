# The sound's two threads: requests from the user-interface thread never wait
# for the music to render on the audio thread. Standard library only, with a
# synthesizer that holds its render until the test lets it go.
add_executable(tikirama_sound_thread_test sound_thread_test.cpp)
target_link_libraries(tikirama_sound_thread_test PRIVATE tikirama_sound tikirama_music tikirama_smf_writer
                      GTest::gtest_main)
gtest_discover_tests(tikirama_sound_thread_test PROPERTIES LABELS unit)
