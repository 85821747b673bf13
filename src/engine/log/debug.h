// Levelled logging with capturable sinks. Every line goes to every installed sink whose level filter lets
// it through; the console sink is installed by default and writes to standard error. Main thread only.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Log = 0, Warning = 1, Error = 2 };

std::string_view LogLevelName(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string text;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Debug {
public:
    static void Log(std::string_view text) { Write(LogLevel::Log, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void Logf(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Log, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogWarningf(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogErrorf(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are dropped before they reach any sink (release builds pass errors only).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);
    // The console sink writes to standard error; tests and headless runs may silence it.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
};

// Records every line written while it lives. Tests assert on what a user would read in the log.
class LogCapture final : public ILogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    const std::vector<LogRecord>& Records() const { return records_; }
    std::vector<std::string> Lines(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear() { records_.clear(); }

private:
    std::vector<LogRecord> records_;
};

}  // namespace Engine
