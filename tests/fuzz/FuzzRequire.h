#pragma once
// A property of the code under fuzzing: when it does not hold, the fuzzer
// stops and keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(cond)                                                                       \
    do {                                                                                         \
        if (!(cond)) {                                                                           \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__);    \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)
