#include "account/log_safe/log_safe.h"

#include <fmt/format.h>

#include <cctype>
#include <regex>

namespace Virelo {
namespace {

// Key names that end like a secret's (compared without case). "tokenAmount" does not end so; "code"
// alone is an error body's code ("TOKEN_EXPIRED"), which says what went wrong and is kept.
bool IsSecretKey(std::string_view key) {
    static constexpr std::string_view kEndings[] = {"token", "jwt", "password", "secret", "key", "code"};
    std::string lower(key);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "code") return false;
    for (const std::string_view ending : kEndings) {
        if (std::string_view(lower).ends_with(ending)) return true;
    }
    return false;
}

// The end of the quoted text starting at `open` (one past its closing quote), or npos when unterminated.
std::size_t QuotedEnd(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// One linear pass (no regex: a long body must not exhaust the stack): every quoted key naming a secret
// gets "[redacted]" as its value, quoted or bare; an unterminated value is redacted to the end.
std::string RedactFields(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('"', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = QuotedEnd(text, open);
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, close - at));
        at = close;
        const std::size_t colon = SkipSpaces(text, close);
        if (colon >= text.size() || text[colon] != ':' ||
            !IsSecretKey(text.substr(open + 1, close - open - 2)))
            continue;
        const std::size_t value = SkipSpaces(text, colon + 1);
        out.append(text.substr(close, value - close));
        std::size_t valueEnd = value;
        if (value < text.size() && text[value] == '"') {
            valueEnd = QuotedEnd(text, value);
            if (valueEnd == std::string_view::npos) valueEnd = text.size();
        } else {
            while (valueEnd < text.size() && !std::isspace(static_cast<unsigned char>(text[valueEnd])) &&
                   text[valueEnd] != ',' && text[valueEnd] != '}' && text[valueEnd] != ']')
                ++valueEnd;
        }
        if (valueEnd == value) continue;  // no value: nothing to hide
        out += '"';
        out += LogSafe::kRedacted;
        out += '"';
        at = valueEnd;
    }
    if (at < text.size()) out.append(text.substr(at));
    return out;
}

const std::regex& BearerValue() {
    static const std::regex pattern(R"re((Bearer\s+)[^\s"',}]+)re", std::regex::icase);
    return pattern;
}

// Three Base64url parts, the first starting like a JSON header: a JWT wherever it stands.
const std::regex& JwtShape() {
    static const std::regex pattern(R"re(eyJ[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]*)re");
    return pattern;
}

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

// The longest prefix of at most `limit` bytes that does not end inside a UTF-8 sequence.
std::size_t CutPoint(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

}  // namespace

std::string LogSafe::Body(std::string_view text) {
    // Fields are redacted over the whole body, so a secret cut in half is not left partly readable; the
    // pattern passes then see a bounded window only.
    std::string redacted = RedactFields(text);
    if (redacted.size() > 2 * kMaxBodyCharacters) redacted.resize(2 * kMaxBodyCharacters);
    redacted = std::regex_replace(redacted, BearerValue(), std::string("$1") + kRedacted);
    redacted = std::regex_replace(redacted, JwtShape(), kRedacted);
    std::string escaped = EscapeControls(redacted);
    const std::size_t cut = CutPoint(escaped, kMaxBodyCharacters);
    if (cut == escaped.size()) return escaped;
    escaped.resize(cut);
    return escaped + fmt::format("... (cut; the body has {} bytes)", text.size());
}

std::string LogSafe::Text(std::string_view text) {
    std::string escaped = EscapeControls(text);
    const std::size_t cut = CutPoint(escaped, kMaxTextCharacters);
    if (cut == escaped.size()) return escaped;
    escaped.resize(cut);
    return escaped + "...";
}

}  // namespace Virelo
