# Tests of the game rules and the odds simulator. They link no Qt: the rules
# reach the screen, sounds, clock and random numbers only through the fakes
# in tests/fakes.
set(tikirama_rules_test_dir ${CMAKE_CURRENT_LIST_DIR})

function(tikirama_rules_test name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${tikirama_rules_test_dir})
  target_link_libraries(${name} PRIVATE tikirama_sim GTest::gtest_main)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  gtest_discover_tests(${name} TEST_PREFIX "${name}." NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30
                       PROPERTIES LABELS unit)
endfunction()

tikirama_rules_test(rules_session_themes_test ${tikirama_rules_test_dir}/session_themes_test.cpp)
tikirama_rules_test(rules_reel_outcome_test ${tikirama_rules_test_dir}/reel_outcome_test.cpp)
tikirama_rules_test(rules_payoffs_test ${tikirama_rules_test_dir}/payoffs_test.cpp)
tikirama_rules_test(rules_wagers_bonuses_test ${tikirama_rules_test_dir}/wagers_bonuses_test.cpp)
tikirama_rules_test(rules_auto_spin_test ${tikirama_rules_test_dir}/auto_spin_test.cpp)
tikirama_rules_test(rules_spin_sounds_test ${tikirama_rules_test_dir}/spin_sounds_test.cpp)
tikirama_rules_test(rules_random_source_test ${tikirama_rules_test_dir}/random_source_test.cpp)
tikirama_rules_test(rules_odds_simulator_test ${tikirama_rules_test_dir}/odds_simulator_test.cpp)

# The simulator program itself, from the command line.
add_test(NAME rules_simulator_command_line
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:tikirama-sim>
                 -P ${tikirama_rules_test_dir}/rules_checks/SimulatorCommandLine.cmake)
set_tests_properties(rules_simulator_command_line PROPERTIES LABELS unit)
