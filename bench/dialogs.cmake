# The memory the game's dialogs keep after each opening.
add_executable(tikirama-dialogs-bench ${CMAKE_CURRENT_SOURCE_DIR}/dialog_openings_memory.cpp)
target_link_libraries(tikirama-dialogs-bench PRIVATE tikirama_qt_dialogs tikirama_posix_files)
target_include_directories(tikirama-dialogs-bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
