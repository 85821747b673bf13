// Process-wide state lives in one struct behind a static pointer, created by Init() and destroyed by
// Shutdown(). Lazy initialisation is tried once: after a failure only an explicit Init() tries again, so a
// missing font yields one error line, not one per label per frame. The measurement counter survives
// restarts, since it is a running total the UI compares before and after.
#include "engine/text/text_service.h"

#include <memory>

#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/text/font_cache.h"
#include "engine/text/text_layouter.h"
#include "engine/text/text_measure_cache.h"
#include "engine/text/text_placement.h"
#include "engine/text/text_rasteriser.h"

namespace Engine {
namespace {

struct ServiceState {
    TextFonts fonts;
    FontCache fontCache;
    TextMeasureCache measureCache;
};

std::unique_ptr<ServiceState> state;
bool lazyInitFailed = false;
uint64_t measureCount = 0;
size_t cacheCapacity = TextMeasureCache::DefaultCapacity;

ServiceState* EnsureState() {
    ENGINE_ASSERT_MAIN_THREAD();
    if (state) return state.get();
    if (lazyInitFailed) return nullptr;
    if (!TextService::Init()) lazyInitFailed = true;
    return state.get();
}

}  // namespace

TextResult TextService::Init(const TextFonts& fonts) {
    if (state && state->fonts.primaryFamily == fonts.primaryFamily &&
        state->fonts.fallbackFamily == fonts.fallbackFamily)
        return TextResult::Success();
    Shutdown();
    if (TTF_Init() != 0) {
        TextResult failure = TextResult::Failure(std::string("SDL2_ttf would not start: ") + TTF_GetError());
        Debug::LogErrorf("Text: {}", failure.reason);
        return failure;
    }
    auto fresh = std::make_unique<ServiceState>();
    fresh->fonts = fonts;
    fresh->measureCache.SetCapacity(cacheCapacity);
    TextResult opened = fresh->fontCache.Open(fonts);
    if (!opened) {
        fresh.reset();
        TTF_Quit();
        Debug::LogErrorf("Text: {}", opened.reason);
        return opened;
    }
    state = std::move(fresh);
    lazyInitFailed = false;
    return TextResult::Success();
}

void TextService::Shutdown() {
    if (!state) return;
    // Fonts must close before SDL2_ttf's FreeType library goes.
    state.reset();
    TTF_Quit();
}

bool TextService::Ready() {
    return state != nullptr;
}

TextLayoutPtr TextService::Measure(const TextRequest& request) {
    ServiceState* service = EnsureState();
    if (!service) return std::make_shared<const TextLayout>();
    if (TextLayoutPtr cached = service->measureCache.Find(request)) return cached;

    ++measureCount;
    auto layout = std::make_shared<const TextLayout>(TextLayouter(service->fontCache).Layout(request));
    service->measureCache.Insert(request, layout);
    return layout;
}

TextLayout TextService::Place(const TextLayout& layout, float rectWidth, float rectHeight) {
    return TextPlacement::Place(layout, rectWidth, rectHeight);
}

TextBitmap TextService::Rasterise(const TextLayout& layout) {
    ServiceState* service = EnsureState();
    if (!service) return {};
    return TextRasteriser(service->fontCache).Rasterise(layout);
}

uint64_t TextService::MeasureCount() {
    return measureCount;
}

void TextService::SetCacheCapacity(size_t entries) {
    cacheCapacity = entries;
    if (state) state->measureCache.SetCapacity(entries);
}

void TextService::ClearCache() {
    if (state) state->measureCache.Clear();
}

TTF_Font* TextService::Font(const FontKey& key) {
    return state ? state->fontCache.Get(key) : nullptr;
}

std::string TextService::FamilyName(FontSlot slot) {
    return state ? state->fontCache.FamilyName(slot) : std::string();
}

}  // namespace Engine
