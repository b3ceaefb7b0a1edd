# The main window: its frame and screen, menus, input and the spin animation,
# plus one end-to-end play of the real program under a virtual X display.
find_package(Qt6 REQUIRED COMPONENTS Test)

foreach(test_name IN ITEMS main_window_test menus_test input_test spin_animation_test)
  add_executable(${test_name} ${CMAKE_CURRENT_SOURCE_DIR}/${test_name}.cpp)
  target_link_libraries(${test_name} PRIVATE tikirama_window Qt6::Test GTest::gtest_main)
  if(TARGET tikirama_art)
    target_link_libraries(${test_name} PRIVATE tikirama_art)
    add_dependencies(${test_name} tikirama_art_pictures)
  endif()
  target_compile_definitions(${test_name} PRIVATE TIKIRAMA_TEST_APP_DIR="${TIKIRAMA_BIN_DIR}")
  gtest_discover_tests(${test_name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       DISCOVERY_TIMEOUT 30)
endforeach()

add_executable(startup_test ${CMAKE_CURRENT_SOURCE_DIR}/startup_test.cpp)
target_link_libraries(startup_test PRIVATE tikirama_app GTest::gtest_main)
gtest_discover_tests(startup_test)

add_test(NAME e2e_play_test
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_play_test.sh $<TARGET_FILE:tikirama> ${TIKIRAMA_BIN_DIR})
set_tests_properties(e2e_play_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
