// A linear RGBA colour with float channels, nominally in [0, 1]. Converts to and from 8-bit channels
// (rounded, clamped) and hex strings "#RRGGBB" / "#RRGGBBAA" as authored content writes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;

    // Channel-wise blend, t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // Channels clamped to [0, 1], then scaled to 0..255 and rounded.
    std::array<uint8_t, 4> ToBytes() const;

    // "#RRGGBB" (opaque) or "#RRGGBBAA", either case; anything else gives nullopt.
    static std::optional<Color> FromHex(std::string_view text);
    // "#RRGGBB" when the colour is opaque at 8 bits, "#RRGGBBAA" otherwise; upper case.
    std::string ToHex() const;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
// The conventional game-engine yellow leans slightly orange: (1, 0.92, 0.016).
inline constexpr Color Color::Yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

}  // namespace Engine
