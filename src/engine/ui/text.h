// A label drawn with the text service's fonts. Its preferred size comes from the real font: the width of
// the unwrapped text, the height of the text wrapped at the rect's width (when wrapping), so layouts size
// it right in the very frame the text changes (reading the size measures at once if needed).
// Caching: each measured request is kept with its layout; a request equal to the last one is not measured
// again. The rasterised bitmap is kept with the texture it was uploaded to and redrawn only when the
// layout, the rect size or the colour changed. A disabled Text draws nothing (the UI skips it).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/scene_changes.h"
#include "engine/render/texture_handle.h"
#include "engine/text/text_alignment.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_request.h"
#include "engine/ui/graphic.h"
#include "engine/ui/i_layout_element.h"

namespace Engine {

class Text : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Text, "Engine.Text")
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) {
        if (value == text_) return;
        text_ = std::move(value);
        SettingsChanged();
    }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value) {
        if (value == fontSize_) return;
        fontSize_ = value;
        SettingsChanged();
    }
    bool bold() const { return bold_; }
    void SetBold(bool value) {
        if (value == bold_) return;
        bold_ = value;
        SettingsChanged();
    }
    bool richText() const { return richText_; }
    void SetRichText(bool value) {
        if (value == richText_) return;
        richText_ = value;
        SettingsChanged();
    }
    bool wrap() const { return wrap_; }
    void SetWrap(bool value) {
        if (value == wrap_) return;
        wrap_ = value;
        SettingsChanged();
    }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value) {
        if (value == lineSpacing_) return;
        lineSpacing_ = value;
        SettingsChanged();
    }
    HorizontalAlignment horizontalAlignment() const { return horizontal_; }
    VerticalAlignment verticalAlignment() const { return vertical_; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        if (horizontal == horizontal_ && vertical == vertical_) return;
        horizontal_ = horizontal;
        vertical_ = vertical;
        SettingsChanged();
    }

    float PreferredWidth() override;
    float PreferredHeight() override;
    float MinWidth() override { return 0.0f; }
    float MinHeight() override { return 0.0f; }

    // The layout as drawn (wrapped at the rect's width when wrapping), measured if out of date.
    TextLayoutPtr CurrentLayout();
    // How many times the bitmap was rasterised (each one is an upload).
    uint64_t rasterCount() const { return rasterCount_; }
    TextureHandle texture() const { return texture_; }

    void Populate(UiDrawList& list, const UiDrawContext& context) override;
    void Awake() override;
    void OnDestroy() override;

private:
    struct Measured {
        TextRequest request;
        TextLayoutPtr layout;
        uint64_t settings = 0;  // settings_ when measured
    };
    void SettingsChanged() {
        ++settings_;
        SceneChanges::Bump();
    }
    TextRequest Request(float wrapWidth) const;
    bool Matches(const Measured& slot, float wrapWidth) const;
    const TextLayout& Get(Measured& slot, float wrapWidth);
    float WrapWidth();
    void Rasterise(const TextLayout& layout, float width, float height);

    std::string text_;
    int fontSize_ = 16;
    bool bold_ = false;
    bool richText_ = false;
    bool wrap_ = false;
    float lineSpacing_ = 1.0f;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    // Bumped by every setter above, so a layout query compares one number instead of the whole string.
    uint64_t settings_ = 1;

    Measured unwrapped_;
    Measured wrapped_;
    // What the current bitmap shows.
    TextLayoutPtr rasterLayout_;
    glm::vec2 rasterSize_{-1.0f};
    TextureHandle texture_;
    glm::ivec2 textureSize_{0};
    uint64_t rasterCount_ = 0;
};

}  // namespace Engine
