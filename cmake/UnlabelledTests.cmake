# Fails when a test of the build folder BUILD carries no label, naming each
# such test, and writes the file STAMP when every test has one.
# Usage: cmake -DCTEST=ctest -DBUILD=dir -DSTAMP=file -P UnlabelledTests.cmake
cmake_minimum_required(VERSION 3.25)

# A test whose labels match "." has at least one: what is left has none.
execute_process(COMMAND ${CTEST} -N -LE . WORKING_DIRECTORY ${BUILD}
                RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests (${status}):\n${listing}${errors}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" unlabelled "${listing}")
if(unlabelled)
  list(TRANSFORM unlabelled REPLACE "Test +#[0-9]+: " "  ")
  list(JOIN unlabelled "\n" names)
  message(FATAL_ERROR "These tests carry no label; give each one of the labels listed in "
                      "tests/CMakeLists.txt (set_tests_properties or the PROPERTIES of "
                      "gtest_discover_tests):\n${names}")
endif()
file(TOUCH ${STAMP})
