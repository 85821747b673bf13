// The caret of an InputField: a bar kWidth canvas units wide, as tall as the text's line and in the text's
// colour, standing at the pen position after the caret's code point in the field's Text as drawn: the
// Text's own layout placed in its rect as the Text places it, so proportional fonts, the password
// asterisks and the alignment all come out right. Control characters the layout leaves out are skipped.
// It blinks kBlinkPhase on, kBlinkPhase off, in unscaled time from the last RestartBlink() (the field
// calls it on focus and on every edit or caret move), and draws only while its field is focused.
// The field makes it as a hidden child stretched over the Text's rect, so the UI pass, drawing parents
// before children, draws it above the text. The position is measured again only when the layout, the
// caret or the rect size changed. A click into the field puts the caret at the nearest character edge.
#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/ref.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_pen.h"
#include "engine/ui/graphic.h"

namespace Engine {

class InputField;
class Text;

class InputCaret : public Graphic {
    ENGINE_COMPONENT(InputCaret, "Engine.InputCaret")
public:
    static constexpr float kWidth = 2.0f;
    static constexpr float kBlinkPhase = 0.5f;  // seconds on, then as many off

    void Attach(InputField* field);
    void RestartBlink();
    bool BlinkOn() const;

    void Populate(UiDrawList& list, const UiDrawContext& context) override;

    // The caret position (0..characters) whose bar stands nearest to a screen point (pixels, y up) on the
    // field's Text, for a click into the field; nothing outside a screen-space canvas or without a Text.
    std::optional<size_t> CaretAt(glm::vec2 screenPoint, size_t characters);

private:
    const TextPenPosition& Measure(Text& text, size_t caret, glm::vec2 size);

    Ref<InputField> field_;
    float blinkStart_ = 0.0f;
    // What pen_ was measured for.
    TextLayoutPtr layout_;
    size_t caret_ = 0;
    glm::vec2 size_{-1.0f};
    TextPenPosition pen_;
};

}  // namespace Engine
