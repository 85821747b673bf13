// A one-line text being edited and a caret over it, both in characters: a character is a UTF-8 code point
// (a lead byte and its continuation bytes), and a stray continuation byte stays with the character before
// it, so text set by code is kept byte for byte, ill-formed or not, and the caret never splits a code point.
// The caret is always within [0, length()]; replacing the text puts it at the end. The length and the
// caret's byte offset are kept, so moving and editing at the caret cost one character, not a scan.
#pragma once

#include <cstddef>
#include <string>

namespace Engine {

class CaretText {
public:
    const std::string& text() const { return text_; }
    size_t length() const { return length_; }
    size_t caret() const { return caret_; }

    // Replaces the text and puts the caret at its end.
    void Assign(std::string value);
    // Inserts one code point at the caret and moves the caret past it.
    void Insert(char32_t codePoint);
    // Each is false (and changes nothing) at the end it would go past.
    bool EraseBefore();
    bool EraseAfter();
    // Clamped to [0, length()]; false if the caret did not move.
    bool MoveTo(size_t position);

    static size_t CountCharacters(const std::string& text);

private:
    size_t NextBoundary(size_t byte) const;
    size_t PreviousBoundary(size_t byte) const;

    std::string text_;
    size_t length_ = 0;
    size_t caret_ = 0;
    size_t caretByte_ = 0;
};

}  // namespace Engine
