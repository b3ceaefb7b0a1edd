# A short fixed run of every fuzzing harness of fuzz/, so that a reader that
# breaks on a damaged file fails the suite. The harnesses are built with clang
# in a project of their own (build/fuzz) by the first test; without clang the
# runs are left out. tools/fuzz runs them for as long as asked.
find_program(TIKIRAMA_CLANG_CXX NAMES clang++ clang++-16 clang++-15 clang++-14)
if(NOT TIKIRAMA_CLANG_CXX)
  message(STATUS "clang++ not found: the fuzzing harnesses are left out of the suite")
  return()
endif()

set(tikirama_fuzz_dir ${CMAKE_BINARY_DIR}/fuzz)
set(tikirama_fuzz_tool ${PROJECT_SOURCE_DIR}/tools/fuzz --build-dir ${tikirama_fuzz_dir} --data ${TIKIRAMA_BIN_DIR})
add_test(NAME fuzz_harnesses_build
         COMMAND ${tikirama_fuzz_tool} --compiler ${TIKIRAMA_CLANG_CXX} --build-only)
set_tests_properties(fuzz_harnesses_build PROPERTIES
                     FIXTURES_SETUP fuzz_harnesses LABELS fuzz TIMEOUT 900 RESOURCE_LOCK fuzz_build)

# Inputs per harness: each run takes a few seconds under the sanitizers; the
# song reader round-trips every song through the writer and is the slowest.
foreach(run "bmp_reader 20000" "wave_reader 10000" "song_reader 2000" "save_record 20000"
            "save_file 5000" "windows1252 20000" "banner_file 10000"
            "history_file 20000" "soundfont_reader 20000")
  string(REPLACE " " ";" run "${run}")
  list(GET run 0 harness)
  list(GET run 1 inputs)
  add_test(NAME fuzz_${harness} COMMAND ${tikirama_fuzz_tool} --no-build --runs ${inputs} ${harness})
  set_tests_properties(fuzz_${harness} PROPERTIES FIXTURES_REQUIRED fuzz_harnesses LABELS fuzz TIMEOUT 300)
endforeach()
