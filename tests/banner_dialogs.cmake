# The banner-text dialog, the About box and the manual (the banner itself has
# its own fragment, banner.cmake).
find_package(Qt6 REQUIRED COMPONENTS Test)

foreach(test_name IN ITEMS banner_text_dialog_test about_box_test help_test)
  add_executable(${test_name} ${CMAKE_CURRENT_LIST_DIR}/${test_name}.cpp)
  # These tests show the Qt dialogs and write through the disk.
  target_link_libraries(${test_name} PRIVATE tikirama_dialogs tikirama_qt_dialogs tikirama_posix_files Qt6::Test
                        GTest::gtest_main)
  gtest_discover_tests(${test_name} PROPERTIES LABELS gui ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       DISCOVERY_TIMEOUT 30)
endforeach()
# F1 reaches the manual through the machine's rule and the Qt key filter.
target_link_libraries(help_test PRIVATE tikirama_machine tikirama_qt_window)
# The manual test reads the help file the build puts beside the program.
target_compile_definitions(help_test PRIVATE TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}")

# The dialogs' models run without Qt.
add_executable(dialog_models_test ${CMAKE_CURRENT_LIST_DIR}/dialog_models_test.cpp)
target_link_libraries(dialog_models_test PRIVATE tikirama_dialogs GTest::gtest_main)
set_target_properties(dialog_models_test PROPERTIES AUTOMOC OFF)
gtest_discover_tests(dialog_models_test PROPERTIES LABELS unit)

# Every dialog's layout, as all front ends lay it out, without a toolkit.
add_executable(dialog_layouts_test ${CMAKE_CURRENT_LIST_DIR}/dialog_layouts_test.cpp)
target_link_libraries(dialog_layouts_test PRIVATE tikirama_dialogs GTest::gtest_main)
set_target_properties(dialog_layouts_test PROPERTIES AUTOMOC OFF)
gtest_discover_tests(dialog_layouts_test PROPERTIES LABELS unit)

# The Qt dialogs, each laid out from its layout.
add_executable(laid_out_dialog_test ${CMAKE_CURRENT_LIST_DIR}/laid_out_dialog_test.cpp)
target_link_libraries(laid_out_dialog_test PRIVATE tikirama_dialogs tikirama_qt_dialogs GTest::gtest_main)
gtest_discover_tests(laid_out_dialog_test PROPERTIES LABELS gui ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                     DISCOVERY_TIMEOUT 30)
