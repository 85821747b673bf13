// Writes a canvas as a 32-bit RGBA PNG and reads a PNG back into a canvas, through SDL2_image. Neither
// needs SDL's video system, so both run on a build machine without a display.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "canvas.h"

namespace PictureGenerator {

struct PngReadResult {
    std::optional<Canvas> canvas;
    std::string error;  // empty when canvas is set

    explicit operator bool() const { return canvas.has_value(); }
};

class PngFile {
public:
    // The error text, or "" on success.
    static std::string Write(const std::filesystem::path& path, const Canvas& canvas);
    // Any picture SDL2_image reads, converted to straight RGBA.
    static PngReadResult Read(const std::filesystem::path& path);
};

}  // namespace PictureGenerator
