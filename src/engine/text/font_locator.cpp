// The configuration (and the font list it scans) is loaded per locator rather than into fontconfig's
// process-wide default, part of which is never freed. A lookup builds a pattern (family, weight, scalable),
// lets fontconfig apply its substitutions and takes the best match, accepted only if one of its family
// names equals the requested family, ignoring case.
#include "engine/text/font_locator.h"

#include <fmt/format.h>

#include <memory>

namespace Engine {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Chars(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, Chars(family)) == 0) return true;
    }
    return false;
}

}  // namespace

FontLocator::FontLocator() : config_(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator() {
    if (config_) FcConfigDestroy(config_);
}

std::optional<FontFile> FontLocator::Find(const std::string& family, bool bold, std::string& error) const {
    if (!config_) {
        error = fmt::format("font family '{}': fontconfig could not load its configuration", family);
        return std::nullopt;
    }
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Chars(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config_, pattern.get(), &result));
    if (!match || !HasFamily(match.get(), family)) {
        error = fmt::format("font family '{}' is not installed (fontconfig has no face of it)", family);
        return std::nullopt;
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        error = fmt::format("font family '{}': fontconfig gave no file for it", family);
        return std::nullopt;
    }
    FontFile found;
    found.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.faceIndex);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    found.synthesiseBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    return found;
}

}  // namespace Engine
