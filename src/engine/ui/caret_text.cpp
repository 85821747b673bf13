/*
 * Edits UTF-8 text at a caret held both as a character index and as a byte offset. Each edit
 * updates the text, the length and both caret values together, because the boundary helpers step
 * from caretByte_ and rely on it being a character start or the end of the text.
 */
#include "engine/ui/caret_text.h"

#include <algorithm>

#include "engine/text/utf8_encoder.h"

namespace Engine {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

size_t CaretText::CountCharacters(const std::string& text) {
    if (text.empty()) return 0;
    // The first byte always starts a character, even a stray continuation byte.
    const auto rest = std::count_if(text.begin() + 1, text.end(), [](char c) { return !IsContinuation(c); });
    return 1 + static_cast<size_t>(rest);
}

void CaretText::Assign(std::string value) {
    text_ = std::move(value);
    length_ = CountCharacters(text_);
    caret_ = length_;
    caretByte_ = text_.size();
}

void CaretText::Insert(char32_t codePoint) {
    std::string encoded;
    Utf8Encoder::Append(encoded, codePoint);
    text_.insert(caretByte_, encoded);
    caretByte_ += encoded.size();
    ++caret_;
    ++length_;
}

bool CaretText::EraseBefore() {
    if (caret_ == 0) return false;
    const size_t start = PreviousBoundary(caretByte_);
    // With the caret at byte 5 after a two-byte character, start is 3: bytes 3 and 4 go and the
    // caret lands on 3.
    text_.erase(start, caretByte_ - start);
    caretByte_ = start;
    --caret_;
    --length_;
    return true;
}

bool CaretText::EraseAfter() {
    if (caret_ == length_) return false;
    text_.erase(caretByte_, NextBoundary(caretByte_) - caretByte_);
    // The removed bytes lie after the caret, so its index and byte offset still hold.
    --length_;
    return true;
}

bool CaretText::MoveTo(size_t position) {
    position = std::min(position, length_);
    if (position == caret_) return false;
    // Both ends have known byte offsets, so a jump there skips the walk below.
    if (position == 0 || position == length_) {
        caret_ = position;
        caretByte_ = position == 0 ? 0 : text_.size();
        return true;
    }
    while (caret_ < position) {
        caretByte_ = NextBoundary(caretByte_);
        ++caret_;
    }
    while (caret_ > position) {
        caretByte_ = PreviousBoundary(caretByte_);
        --caret_;
    }
    return true;
}

size_t CaretText::NextBoundary(size_t byte) const {
    ++byte;
    while (byte < text_.size() && IsContinuation(text_[byte]))
        ++byte;
    return byte;
}

// Needs byte above 0, or the unsigned decrement would wrap; EraseBefore and MoveTo make sure of
// it.
size_t CaretText::PreviousBoundary(size_t byte) const {
    --byte;
    while (byte > 0 && IsContinuation(text_[byte]))
        --byte;
    return byte;
}

}  // namespace Engine
