# The banner, the banner-text dialog, the About box and the manual.
find_package(Qt6 REQUIRED COMPONENTS Test)

# The banner lives in the main window's library; while that library does not
# exist yet, the banner's own files are built here.
if(TARGET tikirama_window)
  set(tikirama_banner_code tikirama_window)
else()
  add_library(tikirama_banner STATIC ${CMAKE_CURRENT_LIST_DIR}/../window/Banner.cpp)
  target_include_directories(tikirama_banner PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../window)
  target_link_libraries(tikirama_banner PUBLIC tikirama_dialogs tikirama_media tikirama_rules Qt6::Widgets)
  set(tikirama_banner_code tikirama_banner)
endif()

foreach(test_name IN ITEMS banner_test banner_text_dialog_test about_box_test help_test)
  add_executable(${test_name} ${CMAKE_CURRENT_LIST_DIR}/${test_name}.cpp)
  target_link_libraries(${test_name} PRIVATE tikirama_dialogs Qt6::Test GTest::gtest_main)
  gtest_discover_tests(${test_name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       DISCOVERY_TIMEOUT 30)
endforeach()
target_link_libraries(banner_test PRIVATE ${tikirama_banner_code})
# The dialogs' tests show the Qt dialogs and write through the disk.
foreach(test_name IN ITEMS banner_text_dialog_test about_box_test help_test)
  target_link_libraries(${test_name} PRIVATE tikirama_qt_dialogs tikirama_qt_files)
endforeach()
# The manual test reads the help file the build puts beside the program.
target_compile_definitions(help_test PRIVATE TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}")

# The dialogs' models run without Qt.
add_executable(dialog_models_test ${CMAKE_CURRENT_LIST_DIR}/dialog_models_test.cpp)
target_link_libraries(dialog_models_test PRIVATE tikirama_dialogs GTest::gtest_main)
set_target_properties(dialog_models_test PROPERTIES AUTOMOC OFF)
gtest_discover_tests(dialog_models_test)
