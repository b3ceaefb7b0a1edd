# The Linux installation: where the game finds its data and keeps its saved
# games, its command line, the installed game under a virtual display, and
# the desktop entry and AppStream metadata as the desktop's validators see
# them.
add_executable(game_folders_test ${CMAKE_CURRENT_LIST_DIR}/game_folders_test.cpp)
target_link_libraries(game_folders_test PRIVATE tikirama_locations tikirama_saves tikirama_dialogs tikirama_posix_files GTest::gtest_main)
gtest_discover_tests(game_folders_test PROPERTIES LABELS unit)

add_executable(command_line_test ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp)
target_link_libraries(command_line_test PRIVATE tikirama_locations GTest::gtest_main)
target_compile_definitions(command_line_test PRIVATE TIKIRAMA_VERSION="${TIKIRAMA_VERSION}")
gtest_discover_tests(command_line_test PROPERTIES LABELS unit)

add_test(NAME installed_game_test
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/installed_game_test.sh ${CMAKE_BINARY_DIR} ${TIKIRAMA_VERSION})
set_tests_properties(installed_game_test PROPERTIES LABELS "package;e2e" TIMEOUT 240)

find_program(TIKIRAMA_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(TIKIRAMA_DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_valid
           COMMAND ${TIKIRAMA_DESKTOP_FILE_VALIDATE} ${PROJECT_BINARY_DIR}/packaging/tikirama.desktop)
  # desktop-file-validate reports hints and warnings with status 0.
  set_tests_properties(desktop_entry_valid PROPERTIES LABELS package FAIL_REGULAR_EXPRESSION "error|warning")
endif()
find_program(TIKIRAMA_APPSTREAMCLI appstreamcli)
if(TIKIRAMA_APPSTREAMCLI)
  include(${PROJECT_SOURCE_DIR}/packaging/Identity.cmake)
  add_test(NAME appstream_metadata_valid
           COMMAND ${TIKIRAMA_APPSTREAMCLI} validate --no-net --pedantic
                   ${PROJECT_BINARY_DIR}/packaging/${TIKIRAMA_APP_ID}.metainfo.xml)
  set_tests_properties(appstream_metadata_valid PROPERTIES LABELS package)
endif()

# The newest entry of the Debian changelog is the version being built.
add_test(NAME changelog_names_the_version COMMAND head -n 1 ${PROJECT_SOURCE_DIR}/packaging/changelog)
string(REPLACE "." "\\." tikirama_version_pattern "${TIKIRAMA_VERSION}")
set_tests_properties(changelog_names_the_version PROPERTIES LABELS package
                     PASS_REGULAR_EXPRESSION "^tikirama \\(${tikirama_version_pattern}\\) ")

# The Windows zips' layout, packed from a made-up program folder.
add_test(NAME windows_zip_layout
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows_zip_test.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(windows_zip_layout PROPERTIES LABELS package)
