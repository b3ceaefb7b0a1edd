# The Windows program. The native build makes its icon from the game's icon
# picture and tests the parts of the front end that do not need Windows, and
# hands the cross builds the source of the built-in pictures it draws; the
# ctest tests below cross-build tikirama.exe for 64-bit and 32-bit Windows
# into win32/<processor> of this build tree, with every data file of the
# game's folder beside it, check that it needs no DLL beyond Windows' own,
# and play each program under wine. The cross builds build the whole portable
# core too and fail on any warning, or when a compiler is missing.
set(tikirama_win32_source ${PROJECT_SOURCE_DIR}/platform/win32)
set(tikirama_win32_dir ${CMAKE_BINARY_DIR}/win32)
set(tikirama_win32_icon ${tikirama_win32_dir}/TIKIRAMA.ICO)

add_executable(tikirama-win32-icon ${tikirama_win32_source}/icon/WriteIcon.cpp ${tikirama_win32_source}/icon/IconFile.cpp)
target_include_directories(tikirama-win32-icon PRIVATE ${tikirama_win32_source}/icon)
target_link_libraries(tikirama-win32-icon PRIVATE tikirama_art)
set_target_properties(tikirama-win32-icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${tikirama_win32_dir})
add_custom_command(
  OUTPUT ${tikirama_win32_icon}
  COMMAND tikirama-win32-icon ${tikirama_win32_icon}
  DEPENDS tikirama-win32-icon
  COMMENT "Making the Windows program's icon"
  VERBATIM)
add_custom_target(tikirama_win32_icon ALL DEPENDS ${tikirama_win32_icon})

add_executable(win32_front_end_test
  win32/icon_file_test.cpp
  win32/menu_shortcut_test.cpp
  win32/screen_scale_test.cpp
  ${tikirama_win32_source}/icon/IconFile.cpp)
target_include_directories(win32_front_end_test PRIVATE ${tikirama_win32_source} ${tikirama_win32_source}/icon
                           ${PROJECT_SOURCE_DIR}/media)
target_link_libraries(win32_front_end_test PRIVATE tikirama_machine tikirama_sound GTest::gtest_main)
gtest_discover_tests(win32_front_end_test PROPERTIES LABELS unit)

# A saved game as the Linux build writes it, for the Windows program to load.
add_executable(write_linux_save win32/write_linux_save.cpp)
target_link_libraries(write_linux_save PRIVATE tikirama_saves)
set_target_properties(write_linux_save PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${tikirama_win32_dir})

foreach(processor x86_64 i686)
  set(program_dir ${tikirama_win32_dir}/${processor})
  add_test(NAME win32_cross_build_${processor}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/cross_build.sh ${PROJECT_SOURCE_DIR} ${program_dir} ${processor}
                   ${TIKIRAMA_BIN_DIR} ${tikirama_win32_icon} ${CMAKE_BINARY_DIR}/tools/art/built-in/BuiltInArt.cpp)
  set_tests_properties(win32_cross_build_${processor} PROPERTIES
    LABELS cross FIXTURES_SETUP win32_${processor} TIMEOUT 1800)

  add_test(NAME win32_system_dlls_only_${processor}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/system_dlls_only.sh ${program_dir}/bin/tikirama.exe ${processor})
  set_tests_properties(win32_system_dlls_only_${processor} PROPERTIES
    LABELS cross FIXTURES_REQUIRED win32_${processor})

  add_test(NAME win32_play_under_wine_${processor}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/wine_play_test.sh ${program_dir}/bin $<TARGET_FILE:write_linux_save>)
  # One wine at a time: a first start of a wine prefix keeps two cores busy.
  set_tests_properties(win32_play_under_wine_${processor} PROPERTIES
    LABELS wine FIXTURES_REQUIRED win32_${processor} SKIP_RETURN_CODE 77 TIMEOUT 600 RESOURCE_LOCK wine)
endforeach()

# The dialogs of the 64-bit program under wine, photographed as laid out.
add_test(NAME win32_dialogs_under_wine
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/wine_dialogs_test.sh ${tikirama_win32_dir}/x86_64/bin)
set_tests_properties(win32_dialogs_under_wine PROPERTIES
  FIXTURES_REQUIRED win32_x86_64 SKIP_RETURN_CODE 77 TIMEOUT 300 RESOURCE_LOCK wine LABELS wine)

# The plays of the 64-bit program for what one processor proves for both:
# the manual, the folders and the saves.
set(program_dir ${tikirama_win32_dir}/x86_64)
add_test(NAME win32_manual_under_wine
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/wine_manual_test.sh ${program_dir}/bin
                 ${program_dir}/test-programs/web_page_opener.exe)
set_tests_properties(win32_manual_under_wine PROPERTIES
  FIXTURES_REQUIRED win32_x86_64 SKIP_RETURN_CODE 77 TIMEOUT 600 RESOURCE_LOCK wine LABELS wine)
add_test(NAME win32_any_folder_under_wine
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/wine_any_folder_test.sh ${program_dir}/bin)
set_tests_properties(win32_any_folder_under_wine PROPERTIES
  FIXTURES_REQUIRED win32_x86_64 SKIP_RETURN_CODE 77 TIMEOUT 600 RESOURCE_LOCK wine LABELS wine)
add_test(NAME win32_read_only_folder_under_wine
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/wine_save_folder_test.sh ${program_dir}/bin)
set_tests_properties(win32_read_only_folder_under_wine PROPERTIES
  FIXTURES_REQUIRED win32_x86_64 SKIP_RETURN_CODE 77 TIMEOUT 600 RESOURCE_LOCK wine LABELS wine)

# The installers, made from the cross builds as ./dist makes them, and one
# installed, played and uninstalled under wine.
foreach(processor x86_64 i686)
  if(processor STREQUAL "x86_64")
    set(installer_name x64)
  else()
    set(installer_name x86)
  endif()
  add_test(NAME win32_installer_${processor}
           COMMAND ${PROJECT_SOURCE_DIR}/packaging/nsis/make-installer.sh ${tikirama_win32_dir}/${processor}
                   ${tikirama_win32_icon} ${tikirama_win32_dir} ${installer_name} ${processor}-w64-mingw32-strip)
  set_tests_properties(win32_installer_${processor} PROPERTIES
    FIXTURES_REQUIRED win32_${processor} FIXTURES_SETUP win32_installer_${processor} LABELS package)
endforeach()
add_test(NAME win32_installer_under_wine
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/wine_installer_test.sh
                 ${tikirama_win32_dir}/tikirama-${PROJECT_VERSION}-setup-x64.exe ${PROJECT_VERSION})
set_tests_properties(win32_installer_under_wine PROPERTIES
  FIXTURES_REQUIRED win32_installer_x86_64 SKIP_RETURN_CODE 77 TIMEOUT 600 RESOURCE_LOCK wine LABELS wine)

# The play history across a restart, in the 64-bit program.
add_test(NAME win32_history_under_wine
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/wine_history_test.sh ${tikirama_win32_dir}/x86_64/bin)
set_tests_properties(win32_history_under_wine PROPERTIES
  FIXTURES_REQUIRED win32_x86_64 SKIP_RETURN_CODE 77 TIMEOUT 600 RESOURCE_LOCK wine LABELS wine)
