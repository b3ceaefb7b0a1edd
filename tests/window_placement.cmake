# Where the machine's window opens on a screen it does not fit at its scale.
add_test(NAME window_placement_test COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window_placement_test.sh $<TARGET_FILE:tikirama>)
set_tests_properties(window_placement_test PROPERTIES LABELS gui TIMEOUT 60)

# The size the picture is shown at on a small screen, and the mapping of
# clicks and presents between the shown picture and the machine's pixels.
add_executable(window_placement_fit_test ${CMAKE_CURRENT_SOURCE_DIR}/window_placement_fit_test.cpp)
target_link_libraries(window_placement_fit_test PRIVATE tikirama_machine GTest::gtest_main)
gtest_discover_tests(window_placement_fit_test PROPERTIES LABELS unit)

# The Qt window on a screen it fits only with its picture reduced.
tikirama_machine_test(window_placement_reduced_test gui tikirama_qt_window tikirama_qt_graphics Qt6::Test)
set(tikirama_small_screen ${CMAKE_CURRENT_SOURCE_DIR}/window_placement_small_screen.json)
target_compile_definitions(window_placement_reduced_test PRIVATE TIKIRAMA_SMALL_SCREEN="${tikirama_small_screen}")
