#pragma once
// Invariants of our own code. A broken one stops a debug build at once, with
// the condition and where it failed; a release build compiles the check away.
// Bad input from outside (files, storage, network, the user) is not an
// invariant: it is logged and the app goes on.
//
//   KT_ASSERT(parent, "the stage root has no parent to leave");
#include <cstdio>
#include <cstdlib>

#ifdef NDEBUG
#define KT_ASSERT(condition, message) ((void)0)
#else
#define KT_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::kt::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace kt {

[[noreturn]] inline void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, condition);
    std::abort();
}

}  // namespace kt
