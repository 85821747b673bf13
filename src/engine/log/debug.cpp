/*
 * Filters each line by level, prints it to standard error while the console is on, then hands it
 * to the sinks in the order they were added. The level, the console switch and the sink list share
 * one state object, reached through an accessor that asserts the main thread. LogCapture is a sink
 * that registers itself for its own lifetime, so its queries see the lines that passed the filter
 * in that span.
 */
#include "engine/log/debug.h"

#include <algorithm>
#include <cstdio>

#include "engine/log/check.h"

namespace Engine {
namespace {

struct LogState {
    LogLevel minimum = LogLevel::Log;
    bool console = true;
    // Borrowed pointers: a sink must be removed before it is destroyed.
    std::vector<ILogSink*> sinks;
};

// AssertionFailed asks IsCurrent before it touches Debug, so a failure here does not come back
// into this function.
LogState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return "log";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (level < state.minimum) return;
    if (state.console) {
        // A string_view need not end in a zero byte, so the precision bounds the read.
        std::fprintf(stderr, "%s: %.*s\n", LogLevelName(level).data(), static_cast<int>(text.size()),
                     text.data());
    }
    // A sink may remove itself while writing; walk a copy.
    const std::vector<ILogSink*> sinks = state.sinks;
    // A sink removed by another one during this pass is still called from the copy, so it must
    // outlive the pass.
    for (ILogSink* sink : sinks)
        sink->Write(level, text);
}

void Debug::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel Debug::MinimumLevel() {
    return State().minimum;
}

void Debug::AddSink(ILogSink* sink) {
    State().sinks.push_back(sink);
}

void Debug::RemoveSink(ILogSink* sink) {
    auto& sinks = State().sinks;
    // Erases every entry for this sink, so one call undoes repeated adds; an unknown pointer
    // changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Debug::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}
bool Debug::ConsoleEnabled() {
    return State().console;
}

LogCapture::LogCapture() {
    Debug::AddSink(this);
}
LogCapture::~LogCapture() {
    Debug::RemoveSink(this);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    records_.push_back({level, std::string(text)});
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::vector<std::string> lines;
    for (const LogRecord& record : records_) {
        if (record.level == level) lines.push_back(record.text);
    }
    return lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level == level && r.text.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(),
                                             [&](const LogRecord& r) { return r.level == level; }));
}

}  // namespace Engine
