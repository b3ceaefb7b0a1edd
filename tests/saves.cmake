# Saved games: the Windows-1252 text form, the save files and the Load/Save dialog.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(windows1252_test ${CMAKE_CURRENT_LIST_DIR}/windows1252_test.cpp)
target_link_libraries(windows1252_test PRIVATE tikirama_save_files GTest::gtest_main)
gtest_discover_tests(windows1252_test)

add_executable(save_file_test ${CMAKE_CURRENT_LIST_DIR}/save_file_test.cpp)
target_link_libraries(save_file_test PRIVATE tikirama_saves GTest::gtest_main)
gtest_discover_tests(save_file_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

add_executable(load_save_dialog_test ${CMAKE_CURRENT_LIST_DIR}/load_save_dialog_test.cpp)
target_link_libraries(load_save_dialog_test PRIVATE tikirama_saves Qt6::Test GTest::gtest_main)
gtest_discover_tests(load_save_dialog_test
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 30)
