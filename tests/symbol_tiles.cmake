# The symbols of the theme bitmaps: each keeps clear of its tile's edges, and
# every payoff symbol stands out from its panel.
add_executable(symbol_tiles_test ${CMAKE_CURRENT_LIST_DIR}/symbol_tiles_test.cpp)
target_link_libraries(symbol_tiles_test PRIVATE Qt6::Gui GTest::gtest_main)
target_compile_definitions(symbol_tiles_test PRIVATE TIKIRAMA_THEME_DIR="${TIKIRAMA_BIN_DIR}")
add_dependencies(symbol_tiles_test tikirama_art_pictures)
gtest_discover_tests(symbol_tiles_test PROPERTIES LABELS data ENVIRONMENT QT_QPA_PLATFORM=offscreen)
