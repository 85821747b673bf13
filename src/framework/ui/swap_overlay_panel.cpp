/*
 * Slides a gradient image that is sized so its opaque span is as high as the layout. Init measures
 * the layout, sizes and parks the image and draws its texture; Show and Hide reuse the size and
 * position stored there, so Init has to run first. Both go through Slide, which leaves killing the
 * old animation and calling back to the base class.
 */
#include "framework/ui/swap_overlay_panel.h"

#include <array>
#include <vector>

#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/rect_transform_tween_cases.h"
#include "framework/ui/ui_controller.h"

namespace Virelo {
namespace {

// The span of the gradient's fully opaque keys: the first and last time with alpha exactly 1, or the whole
// ramp when there are none.
std::pair<float, float> OpaqueSpan(const Engine::Gradient& gradient) {
    float first = 0.0f;
    float last = 1.0f;
    bool found = false;
    // Keys are read in stored order: alphas 0, 1, 1, 0 at times 0, 0.2, 0.8, 1 give 0.2 and 0.8.
    // An alpha of 0.99 does not count as opaque.
    for (const Engine::GradientAlphaKey& key : gradient.alphaKeys()) {
        if (key.alpha != 1.0f) continue;
        if (!found) first = key.time;
        last = key.time;
        found = true;
    }
    return {first, last};
}

// The root canvas's size in pixels, or the screen's before the UI has been laid out.
glm::vec2 CanvasPixels(Engine::Canvas* canvas) {
    if (canvas != nullptr) {
        const Engine::UiRect rect = canvas->rootCanvas()->pixelRect();
        if (rect.width > 0.0f && rect.height > 0.0f) return {rect.width, rect.height};
    }
    const Engine::IScreen& screen = Engine::PlatformServices::Screen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

}  // namespace

glm::vec2 SwapOverlayPanel::ReferenceSize() const {
    const glm::vec2 pixels = CanvasPixels(canvas_.Get());
    const Engine::CanvasScaler* scaler = UIController::Scaler();
    const glm::vec2 reference = scaler != nullptr ? scaler->referenceResolution : pixels;
    // A screen with no size yet has no shape to follow: the reference is used as it is.
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) return reference;
    // One side keeps the reference length and the other follows the screen's shape, matching the
    // scaler setting made in UIController::Initialise. With a 1080 x 1920 reference, a wide 1536 x
    // 2048 canvas gives 1440 x 1920, and a narrow 1080 x 2400 one gives 1080 x 2400.
    if (UIController::IsWideScreen()) return {reference.y * (pixels.x / pixels.y), reference.y};
    return {reference.x, reference.x * (pixels.y / pixels.x)};
}

void SwapOverlayPanel::Init() {
    TakeCanvas();
    Engine::RawImage* target = image.Get();
    if (target == nullptr) {
        Engine::Debug::LogError("[SwapOverlayPanel] The image is not set; the overlay cannot slide.");
        return;
    }
    const glm::vec2 reference = ReferenceSize();
    const auto [a, b] = OpaqueSpan(gradient);
    const float span = b - a > 0.0f ? b - a : 1.0f;
    // A layout 1920 high with a span of 0.6 needs an image 3200 high.
    imageSize_ = glm::vec2(reference.x + kWidthMargin, reference.y / span);
    Engine::RectTransform* rect = target->rectTransform();
    rect->SetAnchoredPosition({0.0f, imageSize_.y});
    rect->SetSizeDelta(imageSize_);
    DrawTexture(*target);
    shownPosition_ = glm::vec2(0.0f, ((a + b) / 2.0f - 0.5f) * imageSize_.y);
}

void SwapOverlayPanel::DrawTexture(Engine::RawImage& target) {
    std::vector<uint8_t> pixels(static_cast<size_t>(kTextureHeight) * 4);
    for (int i = 0; i < kTextureHeight; ++i) {
        // Dividing by 99 rather than 100 makes the last row sample the gradient at exactly 1.
        const float t = static_cast<float>(i) / static_cast<float>(kTextureHeight - 1);
        const std::array<uint8_t, 4> bytes = gradient.Evaluate(t).ToBytes();
        // Rows run top to bottom and pixel 0 is the bottom of the image.
        std::copy(bytes.begin(), bytes.end(),
                  pixels.begin() + static_cast<ptrdiff_t>(kTextureHeight - 1 - i) * 4);
    }
    Engine::TextureCache& textures = Engine::Graphics::Textures();
    // A texture the cache still holds is redrawn in place, so a repeated Init need not create
    // another.
    if (!textures.Contains(texture_) || !textures.UpdateRgba(texture_, 1, kTextureHeight, pixels)) {
        texture_ = textures.CreateRgba(1, kTextureHeight, pixels);
    }
    target.texture = texture_;
}

void SwapOverlayPanel::Show(float duration, SimpleCallback callback) {
    Slide({0.0f, imageSize_.y}, shownPosition_, duration, std::move(callback));
}

void SwapOverlayPanel::Hide(float duration, SimpleCallback callback) {
    Slide(shownPosition_, {0.0f, -imageSize_.y}, duration, std::move(callback));
}

void SwapOverlayPanel::Slide(glm::vec2 from, glm::vec2 to, float duration, SimpleCallback callback) {
    Engine::RawImage* target = image.Get();
    // The image jumps to the start point whatever it was doing: a hide begun halfway through a
    // show continues from the shown position, not from where the image was.
    if (target != nullptr) target->rectTransform()->SetAnchoredPosition(from);
    Restart(
        RectTransformTweenCases::AnchoredPositionTo(target, to, duration, 0.0f, true, UpdateMethod::Update)
            .SetEasing(Ease::Type::Linear),
        std::move(callback));
}

void SwapOverlayPanel::OnDestroy() {
    // Stops the animation before the texture is released.
    Unload();
    Engine::TextureCache& textures = Engine::Graphics::Textures();
    if (textures.Contains(texture_)) textures.Release(texture_);
    texture_ = {};
}

}  // namespace Virelo
