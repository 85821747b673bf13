/*
 * Measures text into layouts, rasterises the current layout into a texture and draws it as one
 * quad. Two measured slots, wrapped and unwrapped, let a width query and a wrapped height query
 * alternate without evicting each other. Populate rasterises again only when the layout or the
 * rounded size differs from the last raster, and OnDestroy releases the texture.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/graphics.h"
#include "engine/text/text_service.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

TextRequest Text::Request(float wrapWidth) const {
    TextRequest request;
    request.text = text_;
    request.fontSize = fontSize_;
    request.bold = bold_;
    request.richText = richText_;
    request.wrapWidth = wrapWidth;
    request.lineSpacing = lineSpacing_;
    request.horizontal = horizontal_;
    request.vertical = vertical_;
    request.color = color;
    return request;
}

// The settings are known unchanged by their generation; the colour is a public field, so it is compared.
bool Text::Matches(const Measured& slot, float wrapWidth) const {
    return slot.settings == settings_ && slot.request.wrapWidth == wrapWidth && slot.request.color == color;
}

const TextLayout& Text::Get(Measured& slot, float wrapWidth) {
    if (slot.layout == nullptr || !Matches(slot, wrapWidth)) {
        // The request is kept because Matches reads the wrap width and colour back from it.
        slot.request = Request(wrapWidth);
        slot.layout = TextService::Measure(slot.request);
        slot.settings = settings_;
    }
    return *slot.layout;
}

float Text::WrapWidth() {
    if (!wrap_) return 0.0f;
    RectTransform* rt = rectTransform();
    // Zero stands for no wrapping, so a collapsed rect is raised to 1 to keep its text wrapped.
    return rt != nullptr ? std::max(rt->rect().width, 1.0f) : 0.0f;
}

float Text::PreferredWidth() {
    // Measured without wrapping, so the answer does not depend on the rect's current width, which
    // a layout group may be setting from it.
    return Get(unwrapped_, 0.0f).preferredWidth;
}

float Text::PreferredHeight() {
    const float wrapWidth = WrapWidth();
    Measured& slot = wrapWidth > 0.0f ? wrapped_ : unwrapped_;
    return Get(slot, wrapWidth).preferredHeight;
}

TextLayoutPtr Text::CurrentLayout() {
    const float wrapWidth = WrapWidth();
    Measured& slot = wrapWidth > 0.0f ? wrapped_ : unwrapped_;
    Get(slot, wrapWidth);
    return slot.layout;
}

void Text::Rasterise(const TextLayout& layout, float width, float height) {
    const TextBitmap bitmap = TextService::Rasterise(TextService::Place(layout, width, height));
    ++rasterCount_;
    if (bitmap.width <= 0 || bitmap.height <= 0) return;
    TextureCache& textures = Graphics::Textures();
    // The same texture is updated while the cache still holds it; otherwise a new one is created.
    if (texture_ && textures.Contains(texture_)) {
        textures.UpdateRgba(texture_, bitmap.width, bitmap.height, bitmap.pixels);
    } else {
        texture_ = textures.CreateRgba(bitmap.width, bitmap.height, bitmap.pixels);
    }
    textureSize_ = {bitmap.width, bitmap.height};
}

void Text::Populate(UiDrawList& list, const UiDrawContext& context) {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || text_.empty()) return;
    const TextLayoutPtr layout = CurrentLayout();
    const UiRect& rect = rt->rect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    const glm::vec2 size(std::ceil(rect.width), std::ceil(rect.height));
    // Layouts are compared by pointer. Sizes are compared after rounding up, so going from 100.2
    // to 100.8 wide keeps the 101 pixel bitmap.
    if (layout != rasterLayout_ || size != rasterSize_) {
        Rasterise(*layout, size.x, size.y);
        rasterLayout_ = layout;
        rasterSize_ = size;
    }
    if (!texture_) return;
    // The bitmap is the rect rounded up to whole pixels: the quad covers exactly that much.
    const float u1 = static_cast<float>(textureSize_.x) / rect.width;
    const float v0 = 1.0f - static_cast<float>(textureSize_.y) / rect.height;
    UiQuad quad = context.Quad(0.0f, v0, u1, 1.0f);
    quad.texture = texture_;
    // The text colour already went into the layout request, so only the tint and the context's
    // alpha are applied here.
    quad.color = {tint().r, tint().g, tint().b, tint().a * context.alpha};
    list.Add(quad);
}

void Text::Awake() {
    Graphic::Awake();
    if (auto* rt = rectTransform()) rt->parts().layoutSource = this;
}

void Text::OnDestroy() {
    // Another component may have taken the slot since Awake, so it is cleared only while it points
    // here.
    if (auto* rt = rectTransform(); rt != nullptr && rt->parts().layoutSource == this)
        rt->parts().layoutSource = nullptr;
    if (texture_ && Graphics::Textures().Contains(texture_)) Graphics::Textures().Release(texture_);
    texture_ = {};
    Graphic::OnDestroy();
}

}  // namespace Engine
