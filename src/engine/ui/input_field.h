// A one-line text box. Pressing it selects it, which starts an edit; while editing, the input layer's
// typed text is appended, Backspace removes the last character, and Enter or losing the selection ends the
// edit (onEndEdit). onValueChanged fires whenever the stored text changes, typed or set by code.
// Rules: filters (content type) and the character limit apply to typed characters only; text set by code
// is kept exactly as given. Password mode shows one asterisk per character; the stored text is unchanged.
// Display: the text goes to a child Text (textComponent); placeholder (any graphic) shows only when empty.
// Characters are UTF-8 code points: the limit counts them and Backspace removes a whole one.
#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable {
    ENGINE_COMPONENT(InputField, "Engine.InputField")
public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    bool password = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    bool isFocused() const { return focused_; }

    void OnSelect() override;
    void OnDeselect() override;
    void Start() override;
    void Update() override;

private:
    void Type(const std::string& typed);
    bool Accepts(char32_t c) const;
    void Backspace();
    void EndEdit();
    void ShowText();

    std::string text_;
    bool focused_ = false;
};

}  // namespace Engine
