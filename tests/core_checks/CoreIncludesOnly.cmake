# Fails when a source file of a core folder includes anything but a C++
# standard header or a header of a core folder: the core is the whole game on
# every platform, so no Qt, no Windows and no other system or library header
# may creep in. Each file that does is named with the include.
# The core touches no file itself either: every file it reads or writes goes
# through the front end's file store (ports/FileStore.h), which alone knows
# how the system names files (UTF-8 on Linux, UTF-16 on Windows). So the
# standard file headers (<fstream>, <filesystem>, <cstdio>) are refused too,
# and so is a call of a C or POSIX file function or a use of the standard
# file streams, however its header came in; comments and texts in quotes do
# not count.
# A quoted include counts when it names a file of a core folder, from the
# including file's own folder, from any core folder or from the source root.
# Usage: cmake -DROOT=source-root "-DFOLDERS=rules|media/sound" -P CoreIncludesOnly.cmake
cmake_minimum_required(VERSION 3.25)

set(standard_headers
  algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
  cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp
  csignal cstdarg cstddef cstdint cstdlib cstring ctime cuchar cwchar cwctype deque exception
  execution expected format forward_list functional future initializer_list iomanip
  ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource mutex new
  numbers numeric optional ostream queue random ranges ratio regex scoped_allocator semaphore set
  shared_mutex source_location span sstream stack stdexcept stop_token streambuf string string_view
  syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set
  utility valarray variant vector version)

# The standard headers of file access, which the file store stands in for.
set(file_headers cstdio filesystem fstream)

# The file calls and types the core must not use: C's, POSIX's (called as
# ::name, as C++ code calls them) and the standard streams' and paths'.
set(c_file_calls "fopen|freopen|fdopen|fclose|fread|fwrite|fgets|fputs|fprintf|fscanf|fseek|ftell|tmpfile|tmpnam")
set(file_call_pattern
    "[^A-Za-z0-9_:](${c_file_calls})[ \t]*\\("
    "std::(${c_file_calls})[ \t]*\\("
    "[^A-Za-z0-9_]::(open|openat|creat|close|read|write|pread|pwrite|lseek|stat|lstat|fstat|unlink|rename|mkstemp|mkostemp|opendir|readdir|access|_wfopen|_open)[ \t]*\\("
    "std::(basic_)?(ifstream|ofstream|fstream|filebuf|filesystem)[^A-Za-z0-9_]")

# Why an angle-bracket include that is not a standard header is refused.
function(kind_of_header header out)
  string(TOLOWER "${header}" lower)
  if(header IN_LIST file_headers)
    set(kind "file access, which the core leaves to the file store")
  elseif(header MATCHES "^Q[A-Za-z0-9]*(/|$)" OR lower MATCHES "^qt")
    set(kind "a Qt header")
  elseif(lower MATCHES "^(windows|winuser|winbase|wingdi|winnt|windef|mmsystem|mmreg|commctrl|commdlg|shellapi|shlobj|shlwapi|objbase|ole2|dsound|tchar|direct|io|process)\\.h$"
         OR lower MATCHES "^win[a-z0-9]*\\.h$")
    set(kind "a Windows header")
  elseif(lower MATCHES "fluidsynth")
    set(kind "the FluidSynth header")
  elseif(lower MATCHES "^(unistd|pthread|dlfcn|fcntl|poll|signal|termios|dirent)\\.h$" OR lower MATCHES "^(sys|linux|arpa|netinet)/")
    set(kind "a POSIX system header")
  else()
    set(kind "not a standard C++ header")
  endif()
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" FOLDERS "${FOLDERS}")
get_filename_component(ROOT "${ROOT}" REALPATH)
set(core_dirs "")
foreach(folder IN LISTS FOLDERS)
  get_filename_component(dir "${ROOT}/${folder}" REALPATH)
  list(APPEND core_dirs "${dir}")
endforeach()

# The real folder of the file a quoted include names, or "" when none exists.
function(folder_of_quoted_header source header out)
  get_filename_component(own "${source}" DIRECTORY)
  set(found "")
  foreach(base "${own}" ${core_dirs} "${ROOT}")
    if(NOT found AND EXISTS "${base}/${header}" AND NOT IS_DIRECTORY "${base}/${header}")
      get_filename_component(real "${base}/${header}" REALPATH)
      get_filename_component(found "${real}" DIRECTORY)
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The file calls in a source file, each once, as "fopen", "open" (for
# ::open) or "std::ifstream".
# Texts in quotes go first (so a "//" in one starts no comment), then the
# comments.
function(file_calls_of source out)
  file(READ "${source}" code)
  string(REGEX REPLACE "\"([^\"\\\n]|\\\\.)*\"" "\"\"" code "${code}")
  string(REGEX REPLACE "//[^\n]*" "" code "${code}")
  set(found "")
  foreach(pattern IN LISTS file_call_pattern)
    string(REGEX MATCHALL "${pattern}" hits "${code}")
    foreach(hit IN LISTS hits)
      string(REGEX REPLACE "^[^A-Za-z_]+" "" hit "${hit}")
      string(REGEX REPLACE "[^A-Za-z0-9_]+$" "" hit "${hit}")
      list(APPEND found "${hit}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(dir IN LISTS core_dirs)
  file(GLOB sources "${dir}/*.h" "${dir}/*.hpp" "${dir}/*.cpp" "${dir}/*.cc" "${dir}/*.inl")
  if(NOT sources)
    list(APPEND failures "${dir}: no source files in this core folder")
  endif()
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    file_calls_of("${source}" calls)
    foreach(call IN LISTS calls)
      list(APPEND failures "${shown} calls ${call}: file access, which the core leaves to the file store")
    endforeach()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
        set(header "${CMAKE_MATCH_1}")
        if(NOT header IN_LIST standard_headers)
          kind_of_header("${header}" kind)
          list(APPEND failures "${shown} includes <${header}>: ${kind}")
        endif()
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header "${CMAKE_MATCH_1}")
        folder_of_quoted_header("${source}" "${header}" found)
        if(NOT found)
          list(APPEND failures "${shown} includes \"${header}\": no core folder has it")
        elseif(NOT found IN_LIST core_dirs)
          file(RELATIVE_PATH where "${ROOT}" "${found}")
          list(APPEND failures "${shown} includes \"${header}\": a header of ${where}/, which is not a core folder")
        endif()
      else()
        list(APPEND failures "${shown}: cannot read the include '${line}'")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR
        "Core files may include only standard C++ headers and headers of core folders, and touch no file themselves:\n"
        "  ${report}")
endif()
list(JOIN FOLDERS ", " checked)
message(STATUS "Only standard and core headers in: ${checked}")
