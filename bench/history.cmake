# The play history's rewrite of its file after every play, on the disk.
add_executable(history_write_bench ${CMAKE_CURRENT_LIST_DIR}/history_write.cpp)
target_link_libraries(history_write_bench PRIVATE tikirama_history tikirama_posix_files benchmark::benchmark_main)
set_target_properties(history_write_bench PROPERTIES AUTOMOC OFF)
