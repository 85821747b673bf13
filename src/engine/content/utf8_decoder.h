// Decodes UTF-8 into code points without allocating, so hashing a key costs no heap traffic.
// Ill-formed input decodes to U+FFFD, one per maximal subpart of an ill-formed sequence (the practice
// common runtimes follow): a lead byte followed by fewer valid continuation bytes than it needs yields one
// U+FFFD for the bytes taken, and the offending byte is decoded afresh. Overlong forms, surrogates and
// values above U+10FFFF are ill-formed because their second byte falls outside the allowed range.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class Utf8Decoder {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    explicit Utf8Decoder(std::string_view text) : text_(text) {}

    // Writes the next code point and advances; false at the end of the text.
    bool Next(char32_t& codePoint);

    // Writes one or two UTF-16 units for a code point and returns how many.
    static int EncodeUtf16(char32_t codePoint, char16_t (&units)[2]);

    // The whole text as UTF-16 code units, surrogate pairs included.
    static std::u16string ToUtf16(std::string_view text);

private:
    std::string_view text_;
    size_t position_ = 0;
};

}  // namespace Engine
