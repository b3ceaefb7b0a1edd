# The game's files on disk through the Linux file store: what is not a
# regular file (sounds included), size limits, saves that keep what follows their slots,
# leftovers of cut-short writes and folders the game may not write in.
add_executable(disk_file_store_test ${CMAKE_CURRENT_LIST_DIR}/disk_file_store_test.cpp)
target_link_libraries(disk_file_store_test PRIVATE tikirama_saves tikirama_sound tikirama_posix_files GTest::gtest_main)
set_target_properties(disk_file_store_test PROPERTIES AUTOMOC OFF)
gtest_discover_tests(disk_file_store_test PROPERTIES LABELS unit)
