// Makes response bodies fit for a log line. Secrets (tokens, keys, passwords, login codes, bearer values,
// JWT-shaped texts) become "[redacted]"; control characters are escaped, so a body cannot forge log
// lines; the result is cut to a bounded length on a UTF-8 character boundary, saying so.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Virelo {

class LogSafe {
public:
    static constexpr std::size_t kMaxBodyCharacters = 512;
    static constexpr const char* kRedacted = "[redacted]";

    static constexpr std::size_t kMaxTextCharacters = 128;

    static std::string Body(std::string_view text);
    // A short text from outside (a user name) fit for a log line: control characters escaped and the
    // result bounded, so a name cannot forge or flood log lines. Nothing is redacted.
    static std::string Text(std::string_view text);
};

}  // namespace Virelo
