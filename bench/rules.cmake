# Speed of the rules: one paid spin through the spin command, the outcome
# computation alone, and the exact par sheet of a theme.
add_executable(rules_bench ${CMAKE_CURRENT_LIST_DIR}/rules_bench.cpp)
target_link_libraries(rules_bench PRIVATE tikirama_sim benchmark::benchmark_main)
set_target_properties(rules_bench PROPERTIES AUTOMOC OFF)
