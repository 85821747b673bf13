#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Backend {

// Standard Base64 (RFC 4648 alphabet, '=' padding) read strictly: a length that is a multiple of four,
// padding only at the end, no blanks or line breaks. Anything else is none.
class Base64Text {
public:
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Backend
