/*
 * Check runs from cheap whole-string tests to scheme and then host, and the first failing test
 * supplies the reason. The helpers only slice or copy the text; nothing is decoded or rewritten.
 */
#include "engine/platform/link_policy.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Engine {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool HasSpaceOrControl(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the <= 0x20 test, so
        // the cast keeps them apart from controls.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

std::string_view HostOf(std::string_view authority) {
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    // A bracketed IPv6 host has colons of its own: "[::1]:8080" yields "::1". An unclosed bracket
    // yields an empty host, which Check refuses.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        return authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

PlatformResult LinkPolicy::Check(std::string_view url) {
    if (url.empty()) return PlatformResult::Failure("the link is empty");
    if (HasSpaceOrControl(url))
        return PlatformResult::Failure("the link contains a space or a control character");
    const size_t separator = url.find("://");
    // Without "://" the scheme stays empty and is refused below, so separator + 3 is computed only
    // from a real position.
    const std::string scheme =
        separator == std::string_view::npos ? std::string() : Lower(url.substr(0, separator));
    if (scheme != "http" && scheme != "https") {
        return PlatformResult::Failure("only http and https links are opened");
    }
    std::string_view rest = url.substr(separator + 3);
    // Cutting here first keeps an '@' or ':' in the path or query from being read as user-info or
    // port.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (HostOf(authority).empty()) return PlatformResult::Failure("the link has no host");
    return PlatformResult::Success();
}

}  // namespace Engine
