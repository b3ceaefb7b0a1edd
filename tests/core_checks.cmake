# Checks that the core (the folders listed in cmake/CoreFolders.cmake) stays
# portable: its files include only standard and core headers, and its
# libraries link nothing outside the core (checked while configuring, see
# cmake/CoreLinkCheck.cmake). That it builds without a warning with both
# mingw-w64 compilers is proven by the Windows programs' cross builds, which
# build the whole core (see win32.cmake).
set(tikirama_core_checks_dir ${CMAKE_CURRENT_LIST_DIR}/core_checks)
set(tikirama_core_fixtures ${tikirama_core_checks_dir}/fixtures)

list(JOIN TIKIRAMA_CORE_FOLDERS "|" tikirama_core_folder_list)
add_test(NAME core_includes_only
         COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DFOLDERS=${tikirama_core_folder_list}"
                 -P ${tikirama_core_checks_dir}/CoreIncludesOnly.cmake)
set_tests_properties(core_includes_only PROPERTIES LABELS build)

# The include check itself refuses a Qt header, a Windows header and a header
# of a folder outside the core, naming the file and the include, while the
# standard and core headers beside them pass.
foreach(refusal
    "qt_include|qt_include/UsesQImage.cpp includes <QImage>: a Qt header"
    "windows_include|windows_include/UsesWindows.h includes <windows.h>: a Windows header"
    "outside_header|outside_header/UsesToolkit.cpp includes \"../not_core/Toolkit.h\": a header of not_core/")
  string(REPLACE "|" ";" refusal "${refusal}")
  list(GET refusal 0 folder)
  list(GET refusal 1 expected)
  string(REGEX REPLACE "([][.*+?^$()])" "\\\\\\1" expected "${expected}")
  add_test(NAME core_includes_check_refuses_${folder}
           COMMAND ${CMAKE_COMMAND} -DROOT=${tikirama_core_fixtures} "-DFOLDERS=clean_core|${folder}"
                   -P ${tikirama_core_checks_dir}/CoreIncludesOnly.cmake)
  set_tests_properties(core_includes_check_refuses_${folder} PROPERTIES LABELS build
                       PASS_REGULAR_EXPRESSION "${expected}"
                       FAIL_REGULAR_EXPRESSION "<string>|<vector>|Counter\\.h|Only standard")
endforeach()

# The include check also refuses file access of the core's own: a standard
# file header, the standard streams, and C's and POSIX's file calls even
# without their headers, while a comment or a text naming them passes.
foreach(refusal
    "file_include|ReadsWithStreams\\.cpp calls std::ifstream: file access.*ReadsWithStreams\\.cpp includes <fstream>: file access|<string>|Counter\\.h|Only standard"
    "file_call|OpensWithC\\.cpp calls std::fopen: file access.*OpensWithC\\.cpp calls std::fclose: file access.*OpensWithC\\.cpp calls unlink: file access|calls fopen|calls open|calls std::ifstream|<string>|<vector>|Only standard")
  # The folder, the expected report, then what must not be reported.
  string(REPLACE "|" ";" refusal "${refusal}")
  list(POP_FRONT refusal folder expected)
  list(JOIN refusal "|" unexpected)
  add_test(NAME core_includes_check_refuses_${folder}
           COMMAND ${CMAKE_COMMAND} -DROOT=${tikirama_core_fixtures} "-DFOLDERS=clean_core|${folder}"
                   -P ${tikirama_core_checks_dir}/CoreIncludesOnly.cmake)
  set_tests_properties(core_includes_check_refuses_${folder} PROPERTIES
                       PASS_REGULAR_EXPRESSION "${expected}" FAIL_REGULAR_EXPRESSION "${unexpected}" LABELS unit)
endforeach()

# The link check itself refuses Qt, FluidSynth and Windows libraries, also
# when linked from another folder, and lets core libraries and the thread
# library pass.
add_test(NAME core_link_check_refuses_outside_libraries
         COMMAND ${CMAKE_COMMAND} -S ${tikirama_core_fixtures}/link_project
                 -B ${CMAKE_CURRENT_BINARY_DIR}/core_link_check_fixture
                 -DLINK_CHECK=${PROJECT_SOURCE_DIR}/cmake/CoreLinkCheck.cmake)
set_tests_properties(core_link_check_refuses_outside_libraries PROPERTIES LABELS build
                     PASS_REGULAR_EXPRESSION
                     "core_base links PkgConfig::fluidsynth: the FluidSynth library.*core_pictures links Qt6::Gui: a Qt library.*core_window links user32: a Windows library"
                     FAIL_REGULAR_EXPRESSION "links core_|links Threads")
