# The play history: the record of each kind of play, the file of the last
# ten plays and its failures, and the dialog's model, through the rules and
# their fakes. A kill during a rewrite is tried on the Linux file store.
add_executable(history_test ${CMAKE_CURRENT_LIST_DIR}/history_test.cpp)
target_include_directories(history_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(history_test PRIVATE tikirama_history GTest::gtest_main)
set_target_properties(history_test PROPERTIES AUTOMOC OFF)
gtest_discover_tests(history_test PROPERTIES LABELS unit)

add_executable(history_kill_test ${CMAKE_CURRENT_LIST_DIR}/history_kill_test.cpp)
target_include_directories(history_kill_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(history_kill_test PRIVATE tikirama_history tikirama_posix_files GTest::gtest_main)
set_target_properties(history_kill_test PROPERTIES AUTOMOC OFF)
gtest_discover_tests(history_kill_test PROPERTIES LABELS unit)

add_test(NAME history_e2e_test
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/history_e2e_test.sh $<TARGET_FILE:tikirama> ${TIKIRAMA_BIN_DIR})
set_tests_properties(history_e2e_test PROPERTIES LABELS e2e TIMEOUT 300)
