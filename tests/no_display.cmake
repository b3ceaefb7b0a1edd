# The game program started without a display that answers.
add_test(NAME no_display_start COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/no_display_start.sh $<TARGET_FILE:tikirama>)
set_tests_properties(no_display_start PROPERTIES LABELS gui)
