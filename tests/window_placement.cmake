# Where the machine's window opens on a screen it does not fit at its scale.
add_test(NAME window_placement_test COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window_placement_test.sh $<TARGET_FILE:tikirama>)
set_tests_properties(window_placement_test PROPERTIES LABELS gui)
