/*
 * Turns numbers and text into bytes at the end of one string, so the order of calls is the order
 * of the stream.
 */
#include "framework/save/nrbf_writer.h"

#include <bit>
#include <cstring>

namespace Virelo {
namespace {

template <typename Unsigned>
void AppendLittleEndian(std::string& out, Unsigned value) {
    static_assert(std::endian::native == std::endian::little, "the format is little-endian: swap bytes here");
    char bytes[sizeof(Unsigned)];
    std::memcpy(bytes, &value, sizeof(Unsigned));
    out.append(bytes, sizeof(Unsigned));
}

}  // namespace

void NrbfWriter::Int32(int32_t value) {
    AppendLittleEndian(bytes_, std::bit_cast<uint32_t>(value));
}

void NrbfWriter::UInt64(uint64_t value) {
    AppendLittleEndian(bytes_, value);
}

void NrbfWriter::Single(float value) {
    AppendLittleEndian(bytes_, std::bit_cast<uint32_t>(value));
}

void NrbfWriter::String(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // Seven bits go out per byte, lowest first, with the top bit set while more follow: a length
    // of 300 becomes AC 02.
    while (length >= 0x80) {
        Byte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<uint8_t>(length));
    bytes_.append(text);
}

void NrbfWriter::Header(int32_t rootId) {
    Record(NrbfRecord::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
}

// Counts the prefix with the same loop as String, so the two must change together: 300 bytes of
// text take 2 + 300 = 302.
size_t NrbfWriter::StringSize(std::string_view text) {
    size_t prefix = 1;
    for (size_t length = text.size(); length >= 0x80; length >>= 7)
        ++prefix;
    return prefix + text.size();
}

}  // namespace Virelo
