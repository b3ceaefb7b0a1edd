# The browser game: the Emscripten build of the core and platform/web into
# web/ of this build tree, with this build's data files, then plays of the
# page in Debian's headless chromium against the built folder, served on
# 127.0.0.1 by the test itself. Skipped (exit status 77) where Emscripten or
# chromium is missing.
set(tikirama_web_dir ${CMAKE_BINARY_DIR}/web)
set(tikirama_web_tests ${CMAKE_CURRENT_SOURCE_DIR}/web)

# The credits display as this build draws it after loading a save file, for
# the page to match.
add_executable(web_credits_reference web/credits_reference.cpp)
target_include_directories(web_credits_reference PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(web_credits_reference PRIVATE tikirama_machine tikirama_saves tikirama_art tikirama_test_text)
target_compile_definitions(web_credits_reference PRIVATE TIKIRAMA_TEST_APP_DIR="${TIKIRAMA_BIN_DIR}")
set_target_properties(web_credits_reference PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${tikirama_web_dir}/tools)

add_test(NAME web_build
         COMMAND ${PROJECT_SOURCE_DIR}/platform/web/build.sh ${CMAKE_BINARY_DIR} ${tikirama_web_dir})
set_tests_properties(web_build PROPERTIES
  FIXTURES_SETUP web_site SKIP_RETURN_CODE 77 TIMEOUT 1800 LABELS web)

add_test(NAME web_browser_modules COMMAND ${tikirama_web_tests}/install-modules.sh ${tikirama_web_dir}/node)
set_tests_properties(web_browser_modules PROPERTIES
  FIXTURES_SETUP web_modules SKIP_RETURN_CODE 77 TIMEOUT 600 LABELS web)

# One play of the page a test; see tests/web/page_test.mjs for each.
foreach(play IN ITEMS loads_without_errors coins_fill_the_wager_and_spin enter_spins spin_speed_moves_its_mark
                      save_reload_load linux_save_file refused_storage_warns_once
                      coin_sound_reaches_the_audio_graph play_history_lists_the_plays)
  add_test(NAME web_page_${play}
           COMMAND ${tikirama_web_tests}/run-page-test.sh ${tikirama_web_dir} ${play}
                   $<TARGET_FILE:web_credits_reference> $<TARGET_FILE:write_linux_save>)
  set_tests_properties(web_page_${play} PROPERTIES
    FIXTURES_REQUIRED "web_site;web_modules" SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS web
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

# The synthesizer that plays the songs in the browser, natively.
add_executable(own_synthesizer_test web/own_synthesizer_test.cpp)
target_link_libraries(own_synthesizer_test PRIVATE tikirama_music GTest::gtest_main)
gtest_discover_tests(own_synthesizer_test PROPERTIES LABELS "unit;music")
