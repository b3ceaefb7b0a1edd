# Every test carries a label, so that `ctest -L unit` runs the quick part of
# the suite and `ctest -LE "cross|wine"` leaves out the slow one. The labels
# the tests use are listed in tests/CMakeLists.txt.
#
# The build asks ctest, once the test programs are built and their tests
# discovered, for the tests that carry no label, and fails while there are
# any. It asks again only after a test program or the list of tests changed.

# What the list of tests below FOLDER (a source folder) comes from: the
# targets whose tests GoogleTest discovers and each folder's list of tests.
function(tikirama_collect_test_sources folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(binary_folder DIRECTORY ${folder} PROPERTY BINARY_DIR)
  set(found ${binary_folder}/CTestTestfile.cmake)
  foreach(target IN LISTS targets)
    get_property(discovered TARGET ${target} PROPERTY CTEST_DISCOVERED_TEST_COUNTER SET)
    if(discovered)
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    tikirama_collect_test_sources(${subfolder} below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Called at the end of the top folder's configuration, when every test exists.
function(tikirama_check_test_labels)
  tikirama_collect_test_sources(${CMAKE_SOURCE_DIR} test_sources)
  set(stamp ${CMAKE_BINARY_DIR}/test-labels.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/UnlabelledTests.cmake
    DEPENDS ${test_sources} ${CMAKE_SOURCE_DIR}/cmake/UnlabelledTests.cmake
    COMMENT "Checking that every test carries a label"
    VERBATIM)
  add_custom_target(tikirama_test_labels ALL DEPENDS ${stamp})
endfunction()
