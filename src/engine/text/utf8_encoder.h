// Appends one code point to a UTF-8 string. Text reaching SDL2_ttf is rebuilt through this from decoded
// code points, so it is always well-formed whatever bytes the caller passed in.
#pragma once

#include <string>

namespace Engine {

class Utf8Encoder {
public:
    static void Append(std::string& out, char32_t codePoint) {
        const auto put = [&out](unsigned value) { out.push_back(static_cast<char>(value)); };
        if (codePoint < 0x80) {
            put(codePoint);
        } else if (codePoint < 0x800) {
            put(0xC0 | (codePoint >> 6));
            put(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            put(0xE0 | (codePoint >> 12));
            put(0x80 | ((codePoint >> 6) & 0x3F));
            put(0x80 | (codePoint & 0x3F));
        } else {
            put(0xF0 | (codePoint >> 18));
            put(0x80 | ((codePoint >> 12) & 0x3F));
            put(0x80 | ((codePoint >> 6) & 0x3F));
            put(0x80 | (codePoint & 0x3F));
        }
    }
};

}  // namespace Engine
