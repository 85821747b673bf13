#include "backend/base64_text.h"

namespace Backend {
namespace {

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::optional<std::string> Base64Text::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t group = 0; group < text.size(); group += 4) {
        const bool last = group + 4 == text.size();
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const bool isPadding = last && i >= 4 - padding;
            const int sextet = isPadding ? 0 : SextetOf(text[group + i]);
            if (sextet < 0) return std::nullopt;
            value = (value << 6) | static_cast<unsigned>(sextet);
        }
        const std::size_t count = last ? 3 - padding : 3;
        for (std::size_t i = 0; i < count; ++i)
            bytes.push_back(static_cast<char>((value >> (16 - 8 * i)) & 0xff));
    }
    return bytes;
}

}  // namespace Backend
