# The pictures and drawing primitives: copies, lines and boxes, tile and
# glyph addresses, BMP loading and the reel pictures' composition. None of
# them needs a toolkit.
foreach(test_name IN ITEMS drawing_primitives_test bitmap_loading_test)
  add_executable(${test_name} ${CMAKE_CURRENT_LIST_DIR}/${test_name}.cpp)
  target_link_libraries(${test_name} PRIVATE tikirama_media GTest::gtest_main)
  gtest_discover_tests(${test_name} PROPERTIES LABELS unit DISCOVERY_MODE PRE_TEST)
endforeach()

# The Qt front end's text renderer and its images over the game's pixels.
add_executable(text_rendering_test ${CMAKE_CURRENT_LIST_DIR}/text_rendering_test.cpp)
target_link_libraries(text_rendering_test PRIVATE tikirama_qt_graphics GTest::gtest_main)
gtest_discover_tests(text_rendering_test PROPERTIES LABELS unit ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     DISCOVERY_MODE PRE_TEST)

# The Qt renderer for the drawing tests that print text (see text_for_tests.h).
add_library(tikirama_test_text STATIC ${CMAKE_CURRENT_LIST_DIR}/qt_text_for_tests.cpp)
target_include_directories(tikirama_test_text PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tikirama_test_text PUBLIC tikirama_media PRIVATE tikirama_qt_graphics)
