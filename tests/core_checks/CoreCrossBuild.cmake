# Configures and builds the core alone with a mingw-w64 toolchain, treating
# every compiler and linker warning as an error, so that a Qt, POSIX or other
# non-portable call slipping into the core fails here. The build folder is
# kept between runs: only what changed is rebuilt.
# Usage: cmake -DSOURCE=root -DBINARY=dir -DTOOLCHAIN=file [-DJOBS=n] -P CoreCrossBuild.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT JOBS)
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  math(EXPR JOBS "(${cores} + 1) / 2")
endif()

set(configure_options
  -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
  -DCMAKE_BUILD_TYPE=Release
  -DTIKIRAMA_FRONT_END=none
  -DCMAKE_CXX_FLAGS=-Werror
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,--fatal-warnings
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--fatal-warnings)
find_program(ccache ccache)
if(ccache)
  list(APPEND configure_options -DCMAKE_CXX_COMPILER_LAUNCHER=${ccache})
endif()

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(output "${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The ${what} of the core failed (${status}):\n${output}")
  endif()
  # Anything the compilers, linkers or CMake itself warn about fails the build.
  if(output MATCHES "[Ww]arning:|CMake Warning")
    message(FATAL_ERROR "The ${what} of the core warned:\n${output}")
  endif()
endfunction()

get_filename_component(toolchain_name "${TOOLCHAIN}" NAME_WE)
run_step("${toolchain_name} configuration" ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} ${configure_options})
run_step("${toolchain_name} build" ${CMAKE_COMMAND} --build ${BINARY} --parallel ${JOBS})
message(STATUS "The core builds with ${toolchain_name}, without warnings, in ${BINARY}")
