# The machine: its menus, input, play guard and presentation without a
# toolkit's window (only its text comes from the Qt renderer), then its Qt
# window, and one end-to-end play of the real
# program under a virtual X display.
find_package(Qt6 REQUIRED COMPONENTS Test)

# tikirama_machine_test(NAME LABEL LIBRARIES...)
function(tikirama_machine_test name label)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} tikirama_art tikirama_test_text GTest::gtest_main)
  add_dependencies(${name} tikirama_art_pictures)
  target_compile_definitions(${name} PRIVATE TIKIRAMA_TEST_APP_DIR="${TIKIRAMA_BIN_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       DISCOVERY_TIMEOUT 30)
endfunction()

# The machine with a fake front end.
foreach(test_name IN ITEMS machine_test menus_test input_test close_during_play_test)
  tikirama_machine_test(${test_name} unit tikirama_machine)
endforeach()
target_link_libraries(machine_test PRIVATE tikirama_saves)
target_link_libraries(menus_test PRIVATE tikirama_sound)

# The running game between the machine and a front end.
tikirama_machine_test(running_game_test unit tikirama_game)

# The spin animation, with the machine for its window side.
tikirama_machine_test(spin_animation_test unit tikirama_machine)

# The Qt window around the machine.
foreach(test_name IN ITEMS main_window_test qt_menu_bar_test qt_input_test)
  tikirama_machine_test(${test_name} gui tikirama_qt_window tikirama_qt_graphics Qt6::Test)
endforeach()
# The window's icon, read from the icon files the build writes.
tikirama_machine_test(window_icon_test gui tikirama_qt_graphics)
add_dependencies(window_icon_test tikirama_game_files)

add_executable(startup_test ${CMAKE_CURRENT_SOURCE_DIR}/startup_test.cpp)
target_link_libraries(startup_test PRIVATE tikirama_machine GTest::gtest_main)
target_compile_definitions(startup_test PRIVATE TIKIRAMA_VERSION="${TIKIRAMA_VERSION}")
gtest_discover_tests(startup_test PROPERTIES LABELS unit)

add_executable(qt_clock_test ${CMAKE_CURRENT_SOURCE_DIR}/qt_clock_test.cpp)
target_include_directories(qt_clock_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(qt_clock_test PRIVATE tikirama_qt_app tikirama_machine Qt6::Widgets GTest::gtest_main)
gtest_discover_tests(qt_clock_test PROPERTIES LABELS unit)

add_test(NAME e2e_play_test
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_play_test.sh $<TARGET_FILE:tikirama> ${TIKIRAMA_BIN_DIR}
                 ${TIKIRAMA_THEME_PICTURES})
set_tests_properties(e2e_play_test PROPERTIES LABELS e2e TIMEOUT 120)
