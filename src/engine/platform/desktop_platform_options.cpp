/*
 * Reads the two geometry flags in two stages: Split cuts the text at each separator, then
 * ParseCount turns each piece into a number. The public parsers check the number of pieces before
 * reading them. One bad piece makes the whole answer nullopt.
 */
#include "engine/platform/desktop_platform_options.h"

#include <charconv>
#include <vector>

namespace Engine {
namespace {

// Larger than any real screen; keeps later area and pixel arithmetic far from overflow.
constexpr int kMaximumPixels = 16384;

std::optional<int> ParseCount(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;  // no sign, no space
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so "12px" fails the end check; 16385 fails the
    // limit, and a number too big for int fails through error.
    if (error != std::errc() || end != text.data() + text.size() || value > kMaximumPixels)
        return std::nullopt;
    return value;
}

// Empty pieces are kept: "1080x" gives "1080" and "", which ParseCount then refuses.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace

std::optional<ScreenSize> DesktopPlatformOptions::ParseScreenSize(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, 'x');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> width = ParseCount(parts[0]);
    const std::optional<int> height = ParseCount(parts[1]);
    if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
    return ScreenSize{*width, *height};
}

std::optional<ScreenRect> DesktopPlatformOptions::ParseSafeArea(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() != 4) return std::nullopt;
    std::optional<int> values[4];
    for (size_t i = 0; i < 4; ++i) {
        values[i] = ParseCount(parts[i]);
        if (!values[i]) return std::nullopt;
    }
    // Zero is fine for x and y but not for the sizes; whether the area fits the screen is left to
    // DesktopScreen.
    if (*values[2] == 0 || *values[3] == 0) return std::nullopt;
    return ScreenRect{*values[0], *values[1], *values[2], *values[3]};
}

}  // namespace Engine
