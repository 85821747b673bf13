/*
 * Turns fuzz text into request records and back. Split cuts the input into views that borrow its
 * memory, so the input must outlive them. Read works on one block at a time: it fills in
 * placeholders on a copy, then parses that copy into strings the request owns. Write produces the
 * same line layout from a record.
 */
#include "support/request_text.h"

#include <charconv>

#include "backend/field_seal.h"

namespace Fuzz {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a value that contains its own placeholder
    // cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string_view NextLine(std::string_view& rest) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // Without a newline the whole remainder is the line and rest becomes empty, which ends the
    // callers' loops.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool ReadBlock(std::string_view block, RequestText& request) {
    const std::string_view first = NextLine(block);
    const size_t space = first.find(' ');
    if (space == std::string_view::npos || space == 0) return false;
    request.method = std::string(first.substr(0, space));
    const std::string_view argument = first.substr(space + 1);
    if (request.method == "WAIT") {
        // Only leading digits count: "WAIT 250ms" gives 250, while a negative, overflowing or
        // non-numeric wait rejects the block.
        const auto [end, error] =
            std::from_chars(argument.data(), argument.data() + argument.size(), request.waitMs);
        request.wait = error == std::errc() && request.waitMs >= 0;
        return request.wait;
    }
    request.target = std::string(argument);
    while (!block.empty()) {
        const std::string_view line = NextLine(block);
        if (line.empty()) break;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        request.headers.emplace_back(std::string(line.substr(0, colon)),
                                     std::string(Trimmed(line.substr(colon + 1))));
    }
    // NextLine has moved block past the empty line, so what remains is the body; without an empty
    // line it is empty.
    request.body = std::string(block);
    return true;
}

}  // namespace

std::string RequestTexts::Substitute(std::string_view block, const Placeholders& placeholders) {
    std::string text(block);
    ReplaceAll(text, "[[account]]", placeholders.account);
    ReplaceAll(text, "[[access]]", placeholders.access);
    ReplaceAll(text, "[[refresh]]", placeholders.refresh);
    ReplaceAll(text, "[[run]]", placeholders.run);
    constexpr std::string_view kSeal = "[[seal:";
    // Seals come last, so "[[seal:[[run]]]]" enciphers the run id itself.
    for (size_t at = text.find(kSeal); at != std::string::npos; at = text.find(kSeal, at)) {
        const size_t end = text.find("]]", at + kSeal.size());
        if (end == std::string::npos) break;
        // For "[[seal:5]]" at 0, end is 8: one character is taken from offset 7, and ten are
        // replaced.
        const std::string plain = text.substr(at + kSeal.size(), end - at - kSeal.size());
        const std::string sealed = Backend::FieldSeal::Seal(placeholders.fieldKeyHex, plain);
        text.replace(at, end + 2 - at, sealed);
        at += sealed.size();
    }
    return text;
}

std::vector<std::string_view> RequestTexts::Split(std::string_view input) {
    std::vector<std::string_view> blocks;
    while (!input.empty() && blocks.size() < kMaxRequests) {
        const size_t end = input.find(kSeparator);
        blocks.push_back(input.substr(0, end));
        // A separator at the very end adds no empty block, but two in a row do.
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + kSeparator.size());
    }
    return blocks;
}

bool RequestTexts::Read(std::string_view block, const Placeholders& placeholders, RequestText& request) {
    return ReadBlock(Substitute(block, placeholders), request);
}

std::string RequestTexts::Write(const RequestText& request) {
    if (request.wait) return "WAIT " + std::to_string(request.waitMs) + "\n";
    std::string text = request.method + " " + request.target + "\n";
    for (const auto& [name, value] : request.headers)
        text += name + ": " + value + "\n";
    return text + "\n" + request.body;
}

}  // namespace Fuzz
