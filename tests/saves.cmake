# Saved games: the Windows-1252 text form, the save files, the Load/Save
# dialog's model and its Qt dialog. The portable parts are tested without Qt.
find_package(Qt6 REQUIRED COMPONENTS Test)

foreach(test_name IN ITEMS windows1252_test save_file_test load_save_model_test)
  add_executable(${test_name} ${CMAKE_CURRENT_LIST_DIR}/${test_name}.cpp)
  target_link_libraries(${test_name} PRIVATE tikirama_saves GTest::gtest_main)
  set_target_properties(${test_name} PROPERTIES AUTOMOC OFF)
  gtest_discover_tests(${test_name} PROPERTIES LABELS unit)
endforeach()

add_executable(saved_games_disk_test ${CMAKE_CURRENT_LIST_DIR}/saved_games_disk_test.cpp)
target_link_libraries(saved_games_disk_test PRIVATE tikirama_saves tikirama_posix_files Qt6::Core GTest::gtest_main)
gtest_discover_tests(saved_games_disk_test PROPERTIES LABELS unit)

add_executable(load_save_dialog_test ${CMAKE_CURRENT_LIST_DIR}/load_save_dialog_test.cpp)
target_link_libraries(load_save_dialog_test PRIVATE tikirama_qt_dialogs tikirama_posix_files Qt6::Test GTest::gtest_main)
gtest_discover_tests(load_save_dialog_test
  PROPERTIES LABELS gui ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 30)
