# The data files the game reads from its program folder, named once here:
# the tools that make them write them under these names, the install rules
# and the Windows cross build take this list, and the Windows zips and the
# tests ask for it through packaging/data-files.sh, which runs this file as a
# script (cmake -P cmake/DataFiles.cmake prints the names, one a line).

# The reel bitmaps and their blurred spinning copies of the three themes.
set(TIKIRAMA_THEME_PICTURES TROPICAL.BMP TROPICAB.BMP CORAL.BMP CORALB.BMP SAFARI.BMP SAFARIB.BMP)

# The seventeen wave sounds of the score in tools/sounds/sounds.score.
set(TIKIRAMA_SOUND_FILES "")
foreach(sound 0 1 2 3 4 5 6 7 8 9 A B C D E F G)
  list(APPEND TIKIRAMA_SOUND_FILES TIKIR${sound}.WAV)
endforeach()

# Three songs for each theme.
set(TIKIRAMA_SONG_FILES "")
foreach(theme 0 1 2)
  foreach(song 0 1 2)
    list(APPEND TIKIRAMA_SONG_FILES TIKIR${theme}${song}.MID)
  endforeach()
endforeach()

# The manual with the pictures of each theme's eight symbols.
set(TIKIRAMA_MANUAL_FILES TIKIRAMA.HLP)
foreach(theme TROPICAL CORAL SAFARI)
  foreach(symbol RANGE 7)
    list(APPEND TIKIRAMA_MANUAL_FILES ${theme}-${symbol}.PNG)
  endforeach()
endforeach()

set(TIKIRAMA_DATA_FILES ${TIKIRAMA_THEME_PICTURES} ${TIKIRAMA_SOUND_FILES} ${TIKIRAMA_SONG_FILES}
                        ${TIKIRAMA_MANUAL_FILES})

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  list(JOIN TIKIRAMA_DATA_FILES "\n" tikirama_data_lines)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${tikirama_data_lines}")
endif()
