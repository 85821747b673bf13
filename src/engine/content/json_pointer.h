// One key of a JSON pointer (RFC 6901): '~' and '/' inside a key are escaped as "~0" and "~1", so a path
// named in an error message points at exactly one value.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline std::string JsonPointerToken(std::string_view key) {
    std::string token;
    token.reserve(key.size());
    for (const char c : key) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token += c;
        }
    }
    return token;
}

}  // namespace Engine
