# The pictures and drawing primitives: copies, text, lines and boxes, tile and
# glyph addresses, BMP loading and the reel pictures' composition.
foreach(test_name IN ITEMS drawing_primitives_test bitmap_loading_test)
  add_executable(${test_name} ${CMAKE_CURRENT_LIST_DIR}/${test_name}.cpp)
  target_link_libraries(${test_name} PRIVATE tikirama_media GTest::gtest_main)
  gtest_discover_tests(${test_name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
                       DISCOVERY_MODE PRE_TEST)
endforeach()
