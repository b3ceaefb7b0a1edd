# The machine's drawing routines: LED displays, payoff panel, statistics,
# text effects, the pay line and the repaint. They link no toolkit; the text
# they print comes from the front end's renderer (tikirama_test_text).
foreach(test_name IN ITEMS led_displays_test payoff_panel_test statistics_test)
  add_executable(${test_name} ${CMAKE_CURRENT_LIST_DIR}/${test_name}.cpp)
  target_link_libraries(${test_name} PRIVATE tikirama_machine_drawing tikirama_test_text GTest::gtest_main)
  gtest_discover_tests(${test_name} PROPERTIES LABELS unit ENVIRONMENT QT_QPA_PLATFORM=offscreen
                       DISCOVERY_MODE PRE_TEST)
endforeach()
