# The banner: its scrolling on the banner timer, its switch and check marks,
# its picture and its text. It reads the banner files of the dialogs'
# library.
add_executable(banner_test ${CMAKE_CURRENT_LIST_DIR}/banner_test.cpp)
target_link_libraries(banner_test PRIVATE tikirama_machine_drawing tikirama_dialogs tikirama_test_text
                      GTest::gtest_main)
gtest_discover_tests(banner_test PROPERTIES LABELS unit ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     DISCOVERY_MODE PRE_TEST)
