/*
 * Turns selection, presses, keyboard input and code changes into edits of one text-and-caret
 * object, edit_, and mirrors its text to the Text and the placeholder. OnSelect sets focused_;
 * from then on Update feeds typed text and editing keys into edit_ until EndEdit runs. Text
 * changes go through Changed, which refreshes the display before it tells listeners, so a handler
 * finds the new text already shown. Drawing the caret is left to an InputCaret, made when first
 * needed, whose blink restarts on caret activity.
 */
#include "engine/ui/input_field.h"

#include "engine/content/utf8_decoder.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_caret.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool Pressed(KeyCode key) {
    return Input::GetKeyDownOrRepeat(key);
}

}  // namespace

void InputField::SetText(std::string value) {
    if (value == edit_.text()) return;
    edit_.Assign(std::move(value));
    Changed();
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused_ = true;
    edit_.MoveTo(edit_.length());
    CaretMoved();
}

void InputField::OnPointerDown(PointerEventData& data) {
    // The base call comes first: the press that selects the field sets focused_ through OnSelect,
    // so the same press can go on to place the caret.
    Selectable::OnPointerDown(data);
    if (!focused_) return;
    InputCaret* caret = EnsureCaret();
    if (caret == nullptr) return;
    const std::optional<size_t> at = caret->CaretAt(data.position, edit_.length());
    if (!at) return;
    edit_.MoveTo(*at);
    CaretMoved();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnDisable() {
    EndEdit();
}

void InputField::Start() {
    ShowText();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    // A field made non-interactable in the middle of an edit ends it before this frame's input is
    // read.
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    const std::string& typed = Input::InputString();
    if (!typed.empty()) Type(typed);
    if (HandleKeys() || !typed.empty()) CaretMoved();
    // Handled last, so characters typed in the same frame are already in the text that onEndEdit
    // receives.
    if (Input::GetKeyDown(KeyCode::Return)) EndEdit();
}

// Whether any editing key was pressed, whatever it did: the caret shows solid after each.
bool InputField::HandleKeys() {
    bool pressed = false;
    if (Pressed(KeyCode::Backspace)) {
        pressed = true;
        if (edit_.EraseBefore()) Changed();
    }
    if (Pressed(KeyCode::Delete)) {
        pressed = true;
        if (edit_.EraseAfter()) Changed();
    }
    if (Pressed(KeyCode::LeftArrow)) {
        pressed = true;
        if (edit_.caret() > 0) edit_.MoveTo(edit_.caret() - 1);
    }
    if (Pressed(KeyCode::RightArrow)) {
        pressed = true;
        edit_.MoveTo(edit_.caret() + 1);
    }
    if (Pressed(KeyCode::Home)) {
        pressed = true;
        edit_.MoveTo(0);
    }
    if (Pressed(KeyCode::End)) {
        pressed = true;
        edit_.MoveTo(edit_.length());
    }
    return pressed;
}

bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters: Enter and Backspace come as keys
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            return AcceptsInNumber(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

// With "-12" and the caret at 0 nothing is taken; at 1 a digit is, but a second minus is not. With
// "12" and the caret at 0 a minus is taken.
bool InputField::AcceptsInNumber(char32_t c) const {
    const std::string& text = edit_.text();
    if (edit_.caret() == 0 && !text.empty() && text.front() == '-') return false;  // nothing before the sign
    if (c == U'-') return edit_.caret() == 0;
    if (c == U'.') return contentType == ContentType::DecimalNumber && text.find('.') == std::string::npos;
    return IsDigit(c);
}

void InputField::Type(const std::string& typed) {
    bool changed = false;
    Utf8Decoder decoder(typed);
    char32_t c = 0;
    while (decoder.Next(c)) {
        const bool room = characterLimit <= 0 || edit_.length() < static_cast<size_t>(characterLimit);
        // A refused character is skipped and the rest are still tried: "1a2" typed into an empty
        // integer field leaves "12".
        if (!room || !Accepts(c)) continue;
        edit_.Insert(c);
        changed = true;
    }
    // One notification covers the whole batch, however many characters went in.
    if (changed) Changed();
}

void InputField::Changed() {
    ShowText();
    if (focused_) CaretMoved();
    onValueChanged.Invoke(edit_.text());
}

void InputField::CaretMoved() {
    if (InputCaret* caret = EnsureCaret()) caret->RestartBlink();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the selection is, so an OnDeselect arriving from ClearSelection stops at the
    // check above and onEndEdit fires once per edit.
    focused_ = false;
    EventSystem* system = EventSystem::current();
    if (system != nullptr && system->currentSelectedGameObject() == gameObject()) system->ClearSelection();
    onEndEdit.Invoke(edit_.text());
}

void InputField::ShowText() {
    if (textComponent) textComponent->SetText(password ? std::string(edit_.length(), '*') : edit_.text());
    if (placeholder) placeholder->SetEnabled(edit_.text().empty());
}

// Made on the first edit, and again if the field was given another Text since.
InputCaret* InputField::EnsureCaret() {
    if (!textComponent) return nullptr;
    Transform* parent = textComponent->transform();
    InputCaret* caret = caret_.Get();
    if (caret != nullptr && caret->transform()->parent() == parent) return caret;
    if (caret != nullptr) Object::Destroy(caret->gameObject());
    GameObject* object = GameObject::CreateWithTransform<RectTransform>("Caret", parent);
    object->SetHidden(true);
    RectTransform::Of(object->transform())->Stretch();
    caret = object->AddComponent<InputCaret>();
    // The caret covers the whole Text, so it must not catch presses meant for the field.
    caret->raycastTarget = false;
    caret->Attach(this);
    caret_ = caret;
    return caret;
}

}  // namespace Engine
