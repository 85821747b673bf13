// Checks of invariants.
//   ENGINE_ASSERT(cond) / ENGINE_ASSERT_MSG(cond, message): a broken invariant is a bug that would go on to
//   corrupt memory or state. With KESTRUN_ASSERTIONS (the debug-asan preset) it logs the condition with
//   file and line and aborts; without it (release) the check and its condition compile away.
//   ENGINE_FAIL_COND_MSG(cond, message) / ENGINE_FAIL_COND_V_MSG(cond, value, message): a guard, kept in
//   every build: when cond holds it logs an error with file and line and returns (the value).
//   ENGINE_ASSERT_MAIN_THREAD(): asserts that the caller runs on the thread MainThread::Record noted (the
//   world's construction); for what is documented "main thread only".
// The message is anything a std::string_view takes (a literal, or a fmt::format result).
#pragma once

#include <string_view>

namespace Engine {

class MainThread {
public:
    // Notes the calling thread as the main one. The world does so when it is made.
    static void Record();
    // True on the recorded thread, and on any thread before one is recorded.
    static bool IsCurrent();
};

namespace Check {
[[noreturn]] void AssertionFailed(const char* file, int line, const char* condition,
                                  std::string_view message);
void GuardFailed(const char* file, int line, const char* condition, std::string_view message);
}  // namespace Check

}  // namespace Engine

#if defined(KESTRUN_ASSERTIONS) && KESTRUN_ASSERTIONS
#define ENGINE_ASSERTIONS_ON 1
#define ENGINE_ASSERT_MSG(cond, message)                                                   \
    do {                                                                                   \
        if (!(cond)) ::Engine::Check::AssertionFailed(__FILE__, __LINE__, #cond, message); \
    } while (false)
#else
#define ENGINE_ASSERTIONS_ON 0
// sizeof keeps the condition compiled (names stay checked) but never evaluated.
#define ENGINE_ASSERT_MSG(cond, message)       \
    do {                                       \
        (void)sizeof(static_cast<bool>(cond)); \
    } while (false)
#endif

#define ENGINE_ASSERT(cond) ENGINE_ASSERT_MSG(cond, std::string_view{})
#define ENGINE_ASSERT_MAIN_THREAD() \
    ENGINE_ASSERT_MSG(::Engine::MainThread::IsCurrent(), "called off the main thread")

#define ENGINE_FAIL_COND_MSG(cond, message)                                   \
    do {                                                                      \
        if (cond) {                                                           \
            ::Engine::Check::GuardFailed(__FILE__, __LINE__, #cond, message); \
            return;                                                           \
        }                                                                     \
    } while (false)

#define ENGINE_FAIL_COND_V_MSG(cond, value, message)                          \
    do {                                                                      \
        if (cond) {                                                           \
            ::Engine::Check::GuardFailed(__FILE__, __LINE__, #cond, message); \
            return value;                                                     \
        }                                                                     \
    } while (false)
