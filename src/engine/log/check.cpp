#include "engine/log/check.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/log/debug.h"

namespace Engine {
namespace {

std::atomic<std::thread::id>& RecordedMainThread() {
    static std::atomic<std::thread::id> id{};
    return id;
}

// From the source or test folder down, so a line reads the same on every machine.
std::string_view ShortPath(std::string_view file) {
    for (const std::string_view root : {"/src/", "/tests/"}) {
        const size_t at = file.rfind(root);
        if (at != std::string_view::npos) return file.substr(at + 1);
    }
    return file;
}

std::string Describe(const char* file, int line, const char* condition, std::string_view message) {
    const std::string_view what = message.empty() ? std::string_view{condition} : message;
    return fmt::format("{}:{}: {} ({})", ShortPath(file), line, what, condition);
}

}  // namespace

void MainThread::Record() {
    RecordedMainThread().store(std::this_thread::get_id());
}

bool MainThread::IsCurrent() {
    const std::thread::id recorded = RecordedMainThread().load();
    return recorded == std::thread::id{} || recorded == std::this_thread::get_id();
}

namespace Check {

void AssertionFailed(const char* file, int line, const char* condition, std::string_view message) {
    const std::string text = "[Check] Assertion failed at " + Describe(file, line, condition, message);
    // The log's sinks belong to the main thread; elsewhere, and when the console is silenced, the line goes
    // straight to standard error so the abort never goes unexplained.
    const bool logged = MainThread::IsCurrent() && Debug::ConsoleEnabled();
    if (MainThread::IsCurrent()) Debug::LogError(text);
    if (!logged) std::fprintf(stderr, "error: %s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
}

void GuardFailed(const char* file, int line, const char* condition, std::string_view message) {
    Debug::LogError(Describe(file, line, condition, message));
}

}  // namespace Check
}  // namespace Engine
