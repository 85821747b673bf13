// Hex parsing accepts exactly '#' followed by 6 or 8 hex digits; each digit pair is one 8-bit channel.
#include "engine/math/color.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A NaN channel (a colour lerped with a NaN factor) reads as 0 rather than an unspecified byte.
uint8_t ToByte(float channel) {
    if (std::isnan(channel)) return 0;
    // Clamping first keeps the product within 0 to 255, so the cast cannot wrap. Halves round up:
    // 0.5 gives 127.5, stored as 128.
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Mathf::Clamp01(t);
    return {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
            Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
}

// Dividing by 255 maps 255 to exactly 1, and the rounding in ToBytes brings each byte back
// unchanged.
Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

std::array<uint8_t, 4> Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    // Checked before any indexing, so an empty string never reaches text[0].
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;

    // Alpha starts at 255, so the six-digit form comes out opaque.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    // Seven characters give three passes and nine give four. The length is odd, so the low digit
    // at 2 + i * 2 is always in range.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int high = HexDigit(text[1 + i * 2]);
        int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "8C" gives 8 * 16 + 12 = 140.
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::array<uint8_t, 4> bytes = ToBytes();
    // Tests the rounded byte, not the float: an alpha of 0.999 becomes 255 and is left out.
    size_t channels = bytes[3] == 255 ? 3 : 4;
    std::string text = "#";
    for (size_t i = 0; i < channels; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0xF]);
    }
    return text;
}

}  // namespace Engine
