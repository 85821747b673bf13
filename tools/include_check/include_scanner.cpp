#include "include_scanner.h"

#include <cctype>
#include <cstddef>

namespace IncludeCheck {
namespace {

// One line with its comments removed (each comment counts as a space), carrying the open block comment
// over to the next line.
std::string StripComments(std::string_view line, bool& inBlockComment) {
    std::string code;
    code.reserve(line.size());
    char openQuote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (inBlockComment) {
            if (c == '*' && next == '/') {
                inBlockComment = false;
                code += ' ';
                ++i;
            }
            continue;
        }
        if (openQuote != 0) {
            code += c;
            if (c == '\\' && next != '\0') {
                code += next;
                ++i;
            } else if (c == openQuote) {
                openQuote = 0;
            }
            continue;
        }
        if (c == '/' && next == '/') break;
        if (c == '/' && next == '*') {
            inBlockComment = true;
            ++i;
            continue;
        }
        // A quote after a digit or letter is a digit separator (1'000) or part of a prefix, not a literal.
        const bool afterWord = !code.empty() && std::isalnum(static_cast<unsigned char>(code.back()));
        if (c == '"' || (c == '\'' && !afterWord)) openQuote = c;
        code += c;
    }
    return code;
}

std::string_view TrimLeft(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

// The directive's name and the rest of the line, for a line that starts with '#'; empty name otherwise.
struct Directive {
    std::string_view name;
    std::string_view rest;
};

Directive ParseDirective(std::string_view code) {
    std::string_view text = TrimLeft(code);
    if (text.empty() || text.front() != '#') return {};
    text = TrimLeft(text.substr(1));
    size_t end = 0;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
        ++end;
    return {text.substr(0, end), TrimLeft(text.substr(end))};
}

bool IsFalseCondition(std::string_view rest) {
    size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end])))
        ++end;
    return rest.substr(0, end) == "0";
}

}  // namespace

std::vector<IncludeLine> IncludeScanner::Scan(std::string_view text) {
    std::vector<IncludeLine> includes;
    bool inBlockComment = false;
    int skippedDepth = 0;  // nesting depth inside an `#if 0` block; 0 when the lines count
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        const std::string code = StripComments(text.substr(start, end - start), inBlockComment);
        start = end + 1;

        const Directive directive = ParseDirective(code);
        if (skippedDepth > 0) {
            if (directive.name.starts_with("if")) ++skippedDepth;
            if (directive.name == "endif") --skippedDepth;
            // At the block's own level, `#else` ends the skipped part and `#elif` decides anew.
            if (skippedDepth == 1 && directive.name == "else") skippedDepth = 0;
            if (skippedDepth == 1 && directive.name == "elif" && !IsFalseCondition(directive.rest))
                skippedDepth = 0;
            continue;
        }
        if (directive.name == "if" && IsFalseCondition(directive.rest)) {
            skippedDepth = 1;
            continue;
        }
        if (directive.name != "include" || directive.rest.empty() || directive.rest.front() != '"') continue;
        const size_t close = directive.rest.find('"', 1);
        if (close == std::string_view::npos || close == 1) continue;
        includes.push_back({lineNumber, std::string(directive.rest.substr(1, close - 1))});
    }
    return includes;
}

}  // namespace IncludeCheck
