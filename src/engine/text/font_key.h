// Names one opened font: which of the service's two families, bold or not, and the pixel size. Glyph runs
// carry one so a renderer can fetch exactly the font the run was measured with.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

// Primary: the text face (DejaVu Sans by default). Fallback: symbols the primary lacks (Symbola).
enum class FontSlot : uint8_t { Primary, Fallback };

struct FontKey {
    FontSlot slot = FontSlot::Primary;
    bool bold = false;
    int pixelSize = 16;

    friend bool operator==(const FontKey&, const FontKey&) = default;
};

struct FontKeyHash {
    size_t operator()(const FontKey& key) const {
        return (static_cast<size_t>(key.pixelSize) << 2) | (key.bold ? 2u : 0u) |
               (key.slot == FontSlot::Fallback ? 1u : 0u);
    }
};

}  // namespace Engine
