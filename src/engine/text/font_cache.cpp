// Files are indexed by (slot, bold); fonts by the full key in a hash map. A key whose file fails to open
// is remembered as nullptr so the error is logged once, not on every measurement.
#include "engine/text/font_cache.h"

#include <fmt/format.h>

#include "engine/log/debug.h"

namespace Engine {
namespace {

// Opening at a normal size proves the file is a font SDL2_ttf can read.
constexpr int ProbeSize = 16;

}  // namespace

FontCache::~FontCache() {
    Close();
}

TextResult FontCache::Open(const TextFonts& fonts) {
    Close();
    families_ = {fonts.primaryFamily, fonts.fallbackFamily};
    const FontLocator locator;
    for (const FontSlot slot : {FontSlot::Primary, FontSlot::Fallback}) {
        for (const bool bold : {false, true}) {
            const std::string& family = families_[static_cast<size_t>(slot)];
            std::string error;
            const std::optional<FontFile> file = locator.Find(family, bold, error);
            if (!file) return TextResult::Failure(error);
            files_[FileIndex(slot, bold)] = *file;
            if (!Get({slot, bold, ProbeSize})) {
                return TextResult::Failure(
                    fmt::format("font family '{}': cannot open {}: {}", family, file->path, TTF_GetError()));
            }
        }
    }
    return TextResult::Success();
}

void FontCache::Close() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
}

TTF_Font* FontCache::Get(const FontKey& key) {
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = OpenFont(key);
    if (!font) {
        Debug::LogErrorf("Text: font family '{}' at {} px would not open: {}", FamilyName(key.slot),
                         key.pixelSize, TTF_GetError());
    }
    fonts_.emplace(key, font);
    return font;
}

const std::string& FontCache::FamilyName(FontSlot slot) const {
    return families_[static_cast<size_t>(slot)];
}

TTF_Font* FontCache::OpenFont(const FontKey& key) const {
    const FontFile& file = files_[FileIndex(key.slot, key.bold)];
    if (file.path.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), key.pixelSize, file.faceIndex);
    if (font && file.synthesiseBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

}  // namespace Engine
