// A one-line text box. Pressing it selects it, which starts an edit with the caret at the character edge
// nearest the press (on a screen-space canvas; elsewhere at the end), as any later press does; while
// editing, the input layer's typed text is inserted at the caret, Backspace and Delete remove the character
// before and after it, Left and Right move it by one character, Home and End to the ends (the editing keys
// follow the keyboard's auto-repeat), and Enter or losing the selection ends the edit (onEndEdit).
// onValueChanged fires whenever the stored text changes, typed or set by code; moving the caret fires
// nothing. SetText puts the caret at the end of the new text (text equal to the current one changes
// nothing, so the caret stays).
// Rules: filters (content type) and the character limit apply to typed characters only; text set by code
// is kept exactly as given. Number types take a minus sign only at the very start, and nothing in front
// of it. Password mode shows one asterisk per character; the stored text is unchanged and the caret
// stands between the same asterisks as between the characters.
// Display: the text goes to a child Text (textComponent, plain text: rich-text tags would hide characters
// from the caret); placeholder (any graphic) shows only when empty. While focused, an InputCaret made as a
// hidden child of the Text draws the blinking caret.
// Characters are UTF-8 code points: the limit counts them and the caret moves over and deletes whole ones.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/caret_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class InputCaret;
class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable {
    ENGINE_COMPONENT(InputField, "Engine.InputField")
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    bool password = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return edit_.text(); }
    void SetText(std::string value);
    bool isFocused() const { return focused_; }
    // Characters before the caret.
    size_t caretPosition() const { return edit_.caret(); }

    void OnSelect() override;
    // A press on a focused field puts the caret at the nearest character edge (the press that focuses it
    // first selects it, which starts the edit).
    void OnPointerDown(PointerEventData& data) override;
    void OnDeselect() override;
    // Turning the field off mid-edit ends the edit, as losing the selection does.
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    bool HandleKeys();
    void Type(const std::string& typed);
    bool Accepts(char32_t c) const;
    bool AcceptsInNumber(char32_t c) const;
    void Changed();
    void CaretMoved();
    void EndEdit();
    void ShowText();
    InputCaret* EnsureCaret();

    CaretText edit_;
    bool focused_ = false;
    Ref<InputCaret> caret_;
};

}  // namespace Engine
