# Runs the built tikirama-sim the way a user would: a refused command line
# must exit with status 2 and print the usage; a seeded run must print its
# figures and repeat them exactly.
# Usage: cmake -DSIM=path/to/tikirama-sim -P SimulatorCommandLine.cmake

cmake_minimum_required(VERSION 3.25)

foreach(bad "--fast" "--theme;3;--spins;10" "--theme;0;--coins;0;--spins;10" "--theme;0;--spins;-5")
  execute_process(COMMAND ${SIM} ${bad} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "'${bad}' exited with ${status}, not 2")
  endif()
  if(NOT err MATCHES "^tikirama-sim: [^\n]+\nusage: ")
    message(FATAL_ERROR "'${bad}' did not print a one-line error and the usage:\n${err}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "'${bad}' printed to standard output:\n${out}")
  endif()
endforeach()

set(run --theme 2 --bet 5 --coins 2 --spins 500 --seed 17)
foreach(attempt first second)
  execute_process(COMMAND ${SIM} ${run} RESULT_VARIABLE status OUTPUT_VARIABLE out_${attempt})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the seeded run exited with ${status}")
  endif()
  string(REGEX REPLACE "seconds: [^\n]*\n" "" out_${attempt} "${out_${attempt}}")
endforeach()
foreach(key spins paid_spins bonus_awards wagered won jackpots jackpot_paid return_percent final_credits final_pool)
  if(NOT out_first MATCHES "(^|\n)${key}: [-0-9.]+\n")
    message(FATAL_ERROR "the seeded run printed no '${key}':\n${out_first}")
  endif()
endforeach()
if(NOT out_first MATCHES "paid_spins: 500\n" OR NOT out_first MATCHES "wagered: 5000.00\n")
  message(FATAL_ERROR "the seeded run did not play 500 spins of two $5 coins:\n${out_first}")
endif()
if(NOT out_first STREQUAL out_second)
  message(FATAL_ERROR "two runs with the same seed differ:\n${out_first}\n---\n${out_second}")
endif()

execute_process(COMMAND ${SIM} --par-sheet --theme 0 RESULT_VARIABLE status OUTPUT_VARIABLE sheet)
if(NOT status EQUAL 0 OR NOT sheet MATCHES "return_percent: [0-9.]+\n" OR NOT sheet MATCHES "bonus_value: ")
  message(FATAL_ERROR "the par sheet of theme 0 failed (${status}):\n${sheet}")
endif()
