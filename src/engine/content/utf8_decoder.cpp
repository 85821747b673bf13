// Table-free UTF-8 decoding: the lead byte gives the sequence length and the allowed range of the second
// byte (which is what excludes overlongs, surrogates and values past U+10FFFF); later bytes must be
// plain continuation bytes 80..BF.
#include "engine/content/utf8_decoder.h"

#include <cstdint>

namespace Engine {
namespace {

struct LeadInfo {
    int continuationCount;  // -1: this byte cannot start a sequence
    uint8_t secondLow;
    uint8_t secondHigh;
    char32_t initialBits;
};

LeadInfo Classify(uint8_t lead) {
    if (lead < 0x80) return {0, 0, 0, lead};
    if (lead < 0xC2) return {-1, 0, 0, 0};
    if (lead < 0xE0) return {1, 0x80, 0xBF, static_cast<char32_t>(lead & 0x1F)};
    if (lead == 0xE0) return {2, 0xA0, 0xBF, 0};
    if (lead == 0xED) return {2, 0x80, 0x9F, 0xD};
    if (lead < 0xF0) return {2, 0x80, 0xBF, static_cast<char32_t>(lead & 0x0F)};
    if (lead == 0xF0) return {3, 0x90, 0xBF, 0};
    if (lead < 0xF4) return {3, 0x80, 0xBF, static_cast<char32_t>(lead & 0x07)};
    if (lead == 0xF4) return {3, 0x80, 0x8F, 4};
    return {-1, 0, 0, 0};
}

}  // namespace

bool Utf8Decoder::Next(char32_t& codePoint) {
    if (position_ >= text_.size()) return false;

    const auto byteAt = [this](size_t i) { return static_cast<uint8_t>(text_[i]); };
    LeadInfo info = Classify(byteAt(position_++));
    if (info.continuationCount < 0) {
        codePoint = Replacement;
        return true;
    }

    char32_t value = info.initialBits;
    for (int i = 0; i < info.continuationCount; ++i) {
        bool valid = position_ < text_.size();
        if (valid) {
            uint8_t byte = byteAt(position_);
            uint8_t low = i == 0 ? info.secondLow : uint8_t{0x80};
            uint8_t high = i == 0 ? info.secondHigh : uint8_t{0xBF};
            valid = byte >= low && byte <= high;
        }
        // The byte that broke the sequence is not consumed: it may start the next one.
        if (!valid) {
            codePoint = Replacement;
            return true;
        }
        value = (value << 6) | (byteAt(position_++) & 0x3F);
    }
    codePoint = value;
    return true;
}

int Utf8Decoder::EncodeUtf16(char32_t codePoint, char16_t (&units)[2]) {
    if (codePoint < 0x10000) {
        units[0] = static_cast<char16_t>(codePoint);
        return 1;
    }
    char32_t offset = codePoint - 0x10000;
    units[0] = static_cast<char16_t>(0xD800 + (offset >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    return 2;
}

std::u16string Utf8Decoder::ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    Utf8Decoder decoder(text);
    char32_t codePoint = 0;
    char16_t units[2];
    while (decoder.Next(codePoint))
        out.append(units, units + EncodeUtf16(codePoint, units));
    return out;
}

}  // namespace Engine
