# The golden session: a long scripted play through the rules and the fakes,
# compared with the transcript committed in tests/golden. After a meant
# change, write the transcript anew and review its diff:
#   TIKIRAMA_UPDATE_GOLDEN=1 ctest -R golden_session
add_executable(golden_session_test
  ${CMAKE_CURRENT_LIST_DIR}/golden/golden_session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/golden/SessionTranscript.cpp)
target_include_directories(golden_session_test PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/golden)
target_link_libraries(golden_session_test PRIVATE tikirama_rules GTest::gtest_main)
target_compile_definitions(golden_session_test PRIVATE
  TIKIRAMA_GOLDEN_TRANSCRIPT="${CMAKE_CURRENT_LIST_DIR}/golden/session_transcript.txt")
set_target_properties(golden_session_test PROPERTIES AUTOMOC OFF)
gtest_discover_tests(golden_session_test TEST_PREFIX "golden_session." DISCOVERY_TIMEOUT 30
                     PROPERTIES LABELS golden)
