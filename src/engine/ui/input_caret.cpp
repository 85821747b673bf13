#include "engine/ui/input_caret.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/text/text_service.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The caret counts the characters of the shown text; the layout drops control characters other than tab
// (a line break starts a new line instead), so those before the caret are not counted.
size_t DrawnCodePoints(const std::string& shown, size_t caret) {
    size_t drawn = 0;
    size_t seen = 0;
    for (size_t i = 0; i < shown.size() && seen < caret; ++i) {
        if (i > 0 && IsContinuation(shown[i])) continue;
        ++seen;
        const auto byte = static_cast<unsigned char>(shown[i]);
        if (byte >= 0x20 || byte == '\t') ++drawn;
    }
    return drawn;
}

TextRequest StyleOf(const Text& text) {
    TextRequest style;
    style.fontSize = text.fontSize();
    style.bold = text.bold();
    style.lineSpacing = text.lineSpacing();
    style.horizontal = text.horizontalAlignment();
    style.vertical = text.verticalAlignment();
    return style;
}

}  // namespace

void InputCaret::Attach(InputField* field) {
    field_ = field;
}

void InputCaret::RestartBlink() {
    blinkStart_ = Time::UnscaledTime();
}

bool InputCaret::BlinkOn() const {
    const float elapsed = Time::UnscaledTime() - blinkStart_;
    return std::fmod(std::max(elapsed, 0.0f), 2.0f * kBlinkPhase) < kBlinkPhase;
}

const TextPenPosition& InputCaret::Measure(Text& text, size_t caret, glm::vec2 size) {
    TextLayoutPtr layout = text.CurrentLayout();
    if (layout == layout_ && caret == caret_ && size == size_) return pen_;
    layout_ = std::move(layout);
    caret_ = caret;
    size_ = size;
    // Placed in the rect rounded up to whole pixels, as the Text places it for its bitmap.
    const TextLayout placed = TextService::Place(*layout_, size.x, size.y);
    const std::optional<TextPenPosition> pen = TextPen::After(placed, DrawnCodePoints(text.text(), caret));
    pen_ = pen ? *pen : TextPen::OnEmptyLine(StyleOf(text), size.x, size.y);
    return pen_;
}

void InputCaret::Populate(UiDrawList& list, const UiDrawContext& context) {
    const InputField* field = field_.Get();
    if (field == nullptr || !field->isActiveAndEnabled() || !field->isFocused()) return;
    Text* text = field->textComponent.Get();
    if (text == nullptr || !text->isActiveAndEnabled() || !BlinkOn()) return;
    RectTransform* textRect = text->rectTransform();
    if (textRect == nullptr) return;
    const UiRect& rect = textRect->rect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;

    const TextPenPosition& pen =
        Measure(*text, field->caretPosition(), {std::ceil(rect.width), std::ceil(rect.height)});
    if (pen.height <= 0.0f) return;  // no font to measure with
    // Layout space runs down from the rect's top-left; the context's fractions run up from its bottom-left.
    const float u0 = pen.x / rect.width;
    const float u1 = (pen.x + kWidth) / rect.width;
    const float vTop = 1.0f - pen.top / rect.height;
    const float vBottom = 1.0f - (pen.top + pen.height) / rect.height;
    UiQuad quad = context.Quad(u0, vBottom, u1, vTop);
    quad.color = text->DrawColor(context);
    list.Add(quad);
}

std::optional<size_t> InputCaret::CaretAt(glm::vec2 screenPoint, size_t characters) {
    const InputField* field = field_.Get();
    Text* text = field != nullptr ? field->textComponent.Get() : nullptr;
    RectTransform* textRect = text != nullptr ? text->rectTransform() : nullptr;
    if (textRect == nullptr) return std::nullopt;
    Canvas* canvas = textRect->gameObject()->GetComponentInParent<Canvas>();
    const Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    if (root == nullptr || root->renderMode == RenderMode::WorldSpace) return std::nullopt;
    const UiRect& rect = textRect->rect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return std::nullopt;
    // Screen-space canvases are in screen pixels, so the rect's inverse matrix takes the point into it.
    const glm::vec4 local = glm::inverse(textRect->localToWorldMatrix()) * glm::vec4(screenPoint, 0.0f, 1.0f);
    const float x = local.x - rect.x;  // from the rect's left edge, as layout space runs
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t caret = 0; caret <= characters; ++caret) {
        const float distance =
            std::abs(Measure(*text, caret, {std::ceil(rect.width), std::ceil(rect.height)}).x - x);
        if (distance >= bestDistance) continue;
        best = caret;
        bestDistance = distance;
    }
    return best;
}

}  // namespace Engine
