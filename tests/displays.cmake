# The machine's drawing routines: LED displays, payoff panel, statistics,
# text effects, the pay line and the repaint (all in the main window's library).
foreach(test_name IN ITEMS led_displays_test payoff_panel_test statistics_test)
  add_executable(${test_name} ${CMAKE_CURRENT_LIST_DIR}/${test_name}.cpp)
  target_link_libraries(${test_name} PRIVATE tikirama_window GTest::gtest_main)
  gtest_discover_tests(${test_name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
                       DISCOVERY_MODE PRE_TEST)
endforeach()
