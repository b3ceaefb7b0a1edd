# Refuses, at configure time, any library linked into a core target that is
# not itself a core target: no Qt, no FluidSynth, no Windows library. The
# core stays buildable with nothing but a C++ compiler and runs in tests
# without a screen. Core targets are all library and program targets defined
# in the folders of TIKIRAMA_CORE_FOLDERS; the thread library counts as part
# of the standard library.
#
# tikirama_check_core_links(<source root> <folder>...) does the check once
# every folder has been configured; the top-level CMakeLists.txt defers it to
# the end of configuration.

# The library and program targets defined in one configured folder.
function(tikirama_targets_of folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  set(built "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "LIBRARY$|^EXECUTABLE$")
      list(APPEND built ${target})
    endif()
  endforeach()
  set(${out} ${built} PARENT_SCOPE)
endfunction()

# What a library name is, for the message: the kinds the core must never link.
function(tikirama_kind_of_library name out)
  if(name MATCHES "^Qt[0-9]*::|^Qt[0-9]*[A-Z]|(^|/)lib[Qq]t")
    set(kind "a Qt library")
  elseif(name MATCHES "[Ff]luid[Ss]ynth")
    set(kind "the FluidSynth library")
  elseif(name MATCHES "^(user32|gdi32|kernel32|winmm|comctl32|comdlg32|shell32|ole32|advapi32|uuid|ws2_32|msimg32|dsound|ksuser|shlwapi)$")
    set(kind "a Windows library")
  else()
    set(kind "not a core library")
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

function(tikirama_check_core_links root)
  set(core_targets "")
  foreach(folder IN LISTS ARGN)
    tikirama_targets_of(${root}/${folder} targets)
    list(APPEND core_targets ${targets})
  endforeach()

  set(failures "")
  foreach(target IN LISTS core_targets)
    set(links "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(linked ${target} ${property})
      if(linked)
        list(APPEND links ${linked})
      endif()
    endforeach()
    foreach(link IN LISTS links)
      # Links made from other folders come wrapped in "::@" markers, and a
      # static library passes its private links on as $<LINK_ONLY:...>.
      if(link MATCHES "^::@")
        continue()
      endif()
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link IN_LIST core_targets OR link STREQUAL "Threads::Threads")
        continue()
      endif()
      tikirama_kind_of_library("${link}" kind)
      list(APPEND failures "${target} links ${link}: ${kind}")
    endforeach()
  endforeach()

  if(failures)
    list(REMOVE_DUPLICATES failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "The core links only the C++ standard library and other core libraries, but:\n"
                        "  ${report}")
  endif()
endfunction()
