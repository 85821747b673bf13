// Streams code units straight from the UTF-8 decoder into the two lanes, so no UTF-16 copy is made.
// All arithmetic is unsigned: the lanes wrap by design and signed overflow would be undefined.
#include "engine/content/key_hash.h"

#include <bit>

#include "engine/content/utf8_decoder.h"

namespace Engine {
namespace {

class KeyHasher {
public:
    // False once a zero unit has been seen: the rest of the key no longer counts.
    bool Add(char16_t unit) {
        if (unit == 0) return false;
        uint32_t& lane = useFirst_ ? lane1_ : lane2_;
        lane = (lane * 33u) ^ unit;
        useFirst_ = !useFirst_;
        return true;
    }

    int32_t Result() const { return std::bit_cast<int32_t>(lane1_ + lane2_ * 1566083941u); }

private:
    uint32_t lane1_ = 5381;
    uint32_t lane2_ = 5381;
    bool useFirst_ = true;
};

}  // namespace

int32_t KeyHash(std::u16string_view utf16) {
    KeyHasher hasher;
    for (char16_t unit : utf16) {
        if (!hasher.Add(unit)) break;
    }
    return hasher.Result();
}

int32_t KeyHash(std::string_view utf8) {
    KeyHasher hasher;
    Utf8Decoder decoder(utf8);
    char32_t codePoint = 0;
    char16_t units[2];
    while (decoder.Next(codePoint)) {
        int count = Utf8Decoder::EncodeUtf16(codePoint, units);
        if (!hasher.Add(units[0])) break;
        if (count == 2) hasher.Add(units[1]);
    }
    return hasher.Result();
}

}  // namespace Engine
