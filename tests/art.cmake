# The game's pictures: the built-in pictures compiled into the game, the LED
# glyph sheets, the cabinet's screen map, the theme bitmaps beside the
# program, and that the generator draws the same bytes every time. The test
# reads the generator's output with Qt, as the generator itself draws.
add_executable(art_test ${CMAKE_CURRENT_LIST_DIR}/art_test.cpp)
target_link_libraries(art_test PRIVATE tikirama_art Qt6::Gui GTest::gtest_main)
target_compile_definitions(art_test PRIVATE
  TIKIRAMA_THEME_DIR="${TIKIRAMA_BIN_DIR}"
  TIKIRAMA_ART_GENERATOR="$<TARGET_FILE:tikirama-art>"
  TIKIRAMA_BUILT_IN_ART_SOURCE="$<TARGET_PROPERTY:tikirama_art,BINARY_DIR>/built-in/BuiltInArt.cpp")
add_dependencies(art_test tikirama_art_pictures tikirama-art)
gtest_discover_tests(art_test PROPERTIES LABELS data ENVIRONMENT QT_QPA_PLATFORM=offscreen)
