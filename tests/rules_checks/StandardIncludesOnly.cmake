# Fails when a source file in one of DIRS includes anything but a C++
# standard header or a header of the same folder: the rules and the
# simulator run without a screen, so no Qt (or any other library) may creep in.
# Usage: cmake "-DDIRS=dir|dir" -P StandardIncludesOnly.cmake
cmake_minimum_required(VERSION 3.25)

set(standard_headers
  algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes climits
  cmath compare complex concepts condition_variable cstddef cstdint cstdio cstdlib cstring ctime
  deque exception execution filesystem format forward_list fstream functional future initializer_list
  iomanip ios iosfwd iostream istream iterator limits list locale map memory memory_resource mutex new
  numbers numeric optional ostream queue random ranges ratio regex scoped_allocator set shared_mutex
  source_location span sstream stack stdexcept stop_token streambuf string string_view system_error
  thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant
  vector version)

string(REPLACE "|" ";" DIRS "${DIRS}")
set(failures "")
foreach(dir IN LISTS DIRS)
  file(GLOB sources ${dir}/*.h ${dir}/*.cpp)
  if(NOT sources)
    list(APPEND failures "${dir}: no sources found")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "<([^>]+)>")
        if(NOT CMAKE_MATCH_1 IN_LIST standard_headers)
          list(APPEND failures "${source}: <${CMAKE_MATCH_1}> is not a standard header")
        endif()
      elseif(line MATCHES "\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        set(found FALSE)
        foreach(own IN LISTS DIRS)
          if(EXISTS "${own}/${header}")
            set(found TRUE)
          endif()
        endforeach()
        if(NOT found)
          list(APPEND failures "${source}: \"${header}\" is not a header of its own folders")
        endif()
      else()
        list(APPEND failures "${source}: cannot read '${line}'")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "Includes that are not allowed:\n  ${report}")
endif()
message(STATUS "Only standard and own headers in: ${DIRS}")
