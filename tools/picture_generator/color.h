// An RGBA colour with straight (not premultiplied) alpha, 8 bits a channel: the layout of the PNG files.
#pragma once

#include <cstdint>

namespace PictureGenerator {

struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    // 0xRRGGBB, as colours are written in design tools.
    static constexpr Color FromHex(uint32_t rgb, uint8_t alpha = 255) {
        return {static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
                static_cast<uint8_t>(rgb & 0xFF), alpha};
    }
    constexpr Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace PictureGenerator
