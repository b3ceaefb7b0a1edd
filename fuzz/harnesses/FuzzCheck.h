#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the fuzzer with a crash report when a harness finds a reader breaking
// one of its promises, so the input is kept like any memory fault.
#define FUZZ_REQUIRE(condition)                                                      \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)
