#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

size_t CodePointCount(const std::string& s) {
    size_t count = 0;
    for (const char c : s)
        count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

// The code point starting at s[i] and its byte length; a stray byte counts as one character.
char32_t DecodeAt(const std::string& s, size_t i, size_t& length) {
    const auto lead = static_cast<unsigned char>(s[i]);
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > s.size()) length = 1;
    if (length == 1) return lead;
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

void InputField::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::Start() {
    ShowText();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    const std::string& typed = Input::InputString();
    if (!typed.empty()) Type(typed);
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) EndEdit();
}

bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters: Enter and Backspace come as keys
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && text_.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && text_.empty()) ||
                   (c == U'.' && text_.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

void InputField::Type(const std::string& typed) {
    std::string before = text_;
    size_t count = CodePointCount(text_);
    for (size_t i = 0; i < typed.size();) {
        size_t length = 1;
        const char32_t c = DecodeAt(typed, i, length);
        const bool room = characterLimit <= 0 || count < static_cast<size_t>(characterLimit);
        if (room && Accepts(c)) {
            text_.append(typed, i, length);
            ++count;
        }
        i += length;
    }
    if (text_ == before) return;
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end])))
        --end;
    text_.erase(end);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    EventSystem* system = EventSystem::current();
    if (system != nullptr && system->currentSelectedGameObject() == gameObject()) system->ClearSelection();
    onEndEdit.Invoke(text_);
}

void InputField::ShowText() {
    if (textComponent != nullptr)
        textComponent->SetText(password ? std::string(CodePointCount(text_), '*') : text_);
    if (placeholder != nullptr) placeholder->SetEnabled(text_.empty());
}

}  // namespace Engine
