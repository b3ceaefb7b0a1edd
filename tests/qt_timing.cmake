# The Qt front end's event-loop timers.
add_executable(qt_timer_test ${CMAKE_CURRENT_LIST_DIR}/qt_timer_test.cpp)
target_link_libraries(qt_timer_test PRIVATE tikirama_qt_timing GTest::gtest_main)
gtest_discover_tests(qt_timer_test PROPERTIES LABELS unit ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     DISCOVERY_MODE PRE_TEST)
