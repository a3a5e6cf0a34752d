#pragma once

#include <cstdio>
#include <cstdlib>

// A property the codec must keep under every input; breaking it is a finding, so the run stops here.
#define LOCKUP_FUZZ_CHECK(condition)                                                           \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
