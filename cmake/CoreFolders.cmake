# The folders of the portable core: the whole game, built with nothing but the
# C++ standard library. Their files include only standard headers and headers
# of these folders, and their libraries link only each other; the checks in
# tests/core_checks prove both, and every front end builds on top of them.
#
# A folder joins the core with one line here. A nested folder (media/sound)
# is configured by its parent's CMakeLists.txt when the parent is listed too;
# listed alone it is configured from here, and then its parent must stop
# adding it.
set(TIKIRAMA_CORE_FOLDERS
  ports
  rules
  media
  media/sound
  media/music
  sim
  saves
  history
  dialogs
  machine
  game
)

# Configures the core folders, in the order listed. A macro, so the folders
# see and set the top-level variables as if added from there.
macro(tikirama_add_core_folders)
  foreach(tikirama_core_folder IN LISTS TIKIRAMA_CORE_FOLDERS)
    get_filename_component(tikirama_core_parent ${tikirama_core_folder} DIRECTORY)
    if(tikirama_core_parent STREQUAL "" OR NOT tikirama_core_parent IN_LIST TIKIRAMA_CORE_FOLDERS)
      add_subdirectory(${tikirama_core_folder})
    endif()
  endforeach()
endmacro()
