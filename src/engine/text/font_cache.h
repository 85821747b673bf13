// Owns every SDL2_ttf font the text service has opened, one per FontKey, opened on first use and kept
// until Close(). Open() resolves the files of both families (regular and bold) through fontconfig once and
// proves each one opens, so a missing or broken font is reported at start-up, not in the middle of a frame.
// Needs TTF_Init() to have succeeded; main thread only.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <string>
#include <unordered_map>

#include "engine/text/font_key.h"
#include "engine/text/font_locator.h"
#include "engine/text/text_fonts.h"
#include "engine/text/text_result.h"

namespace Engine {

class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TextResult Open(const TextFonts& fonts);
    void Close();

    // nullptr only if the font file stopped opening after Open() (logged once per key).
    TTF_Font* Get(const FontKey& key);
    const std::string& FamilyName(FontSlot slot) const;
    size_t OpenFontCount() const { return fonts_.size(); }

private:
    static size_t FileIndex(FontSlot slot, bool bold) {
        return static_cast<size_t>(slot) * 2 + (bold ? 1 : 0);
    }
    TTF_Font* OpenFont(const FontKey& key) const;

    std::array<std::string, 2> families_;
    std::array<FontFile, 4> files_;
    std::unordered_map<FontKey, TTF_Font*, FontKeyHash> fonts_;
};

}  // namespace Engine
