// The one text service of the process: the same metrics in headless tests, offscreen screenshots and the
// window, because all of them measure with the same font files through SDL2_ttf (which needs no video
// subsystem). Measure() lays a request out; equal requests hit an LRU cache and MeasureCount() counts only
// real layouts, so the UI can prove that an unchanged label is not measured again. Rasterise() draws a
// layout exactly as measured; a window renderer may instead draw each run itself with Font(run.font).
//
// Init() finds the fonts through fontconfig and opens them; any use before it initialises with the default
// fonts. If the fonts cannot be had, Init() says which family, the failure is logged once, and every
// Measure() gives an empty layout instead of crashing. Main thread only.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>

#include "engine/text/font_key.h"
#include "engine/text/text_bitmap.h"
#include "engine/text/text_fonts.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_request.h"
#include "engine/text/text_result.h"

namespace Engine {

class TextService {
public:
    // Idempotent while running with the same fonts; other fonts restart the service (the cache is dropped).
    static TextResult Init(const TextFonts& fonts = {});
    static void Shutdown();
    static bool Ready();

    static TextLayoutPtr Measure(const TextRequest& request);
    // The layout moved into a rect per its request's alignment; see TextPlacement.
    static TextLayout Place(const TextLayout& layout, float rectWidth, float rectHeight);
    static TextBitmap Rasterise(const TextLayout& layout);

    // Layouts actually computed since start-up (cache hits do not count).
    static uint64_t MeasureCount();
    static void SetCacheCapacity(size_t entries);
    static void ClearCache();

    // The font a run was measured with, for renderers that draw runs themselves; nullptr when not ready.
    static TTF_Font* Font(const FontKey& key);
    static std::string FamilyName(FontSlot slot);
};

}  // namespace Engine
