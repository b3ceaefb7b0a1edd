# The manual: filling its template, and the filled manual beside the program
# with its pictures and the odds of the three themes.
add_executable(manual_test ${CMAKE_CURRENT_LIST_DIR}/manual_test.cpp)
target_link_libraries(manual_test PRIVATE tikirama_manual_text Qt6::Gui GTest::gtest_main)
target_compile_definitions(manual_test PRIVATE
  TIKIRAMA_BIN_DIR="${TIKIRAMA_BIN_DIR}"
  TIKIRAMA_MANUAL_TOOL="$<TARGET_FILE:tikirama-manual>"
  TIKIRAMA_MANUAL_TEMPLATE="${PROJECT_SOURCE_DIR}/dialogs/help/manual.html")
add_dependencies(manual_test tikirama_manual)
gtest_discover_tests(manual_test PROPERTIES LABELS data ENVIRONMENT QT_QPA_PLATFORM=offscreen)
# The help viewer shows the built manual.
add_dependencies(help_test tikirama_manual)
