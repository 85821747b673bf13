// Reads little-endian values from a byte buffer without ever reading past its end: every read reports
// whether the bytes were there, and a failed read leaves the position where it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Virelo {

class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}

    size_t Offset() const { return offset_; }
    size_t Remaining() const { return bytes_.size() - offset_; }
    std::string_view Input() const { return bytes_; }

    bool Skip(size_t count) {
        if (count > Remaining()) return false;
        offset_ += count;
        return true;
    }

    bool ReadBytes(size_t count, std::string_view& out) {
        if (count > Remaining()) return false;
        out = bytes_.substr(offset_, count);
        offset_ += count;
        return true;
    }

    bool ReadUInt8(uint8_t& out) {
        if (Remaining() < 1) return false;
        out = static_cast<uint8_t>(bytes_[offset_++]);
        return true;
    }

    // `size` bytes (1 to 8), zero-extended.
    bool ReadLittleEndian(size_t size, uint64_t& out) {
        if (size > Remaining()) return false;
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i)
            value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[offset_ + i])) << (8 * i);
        offset_ += size;
        out = value;
        return true;
    }

    bool ReadInt32(int32_t& out) {
        uint64_t value = 0;
        if (!ReadLittleEndian(4, value)) return false;
        out = static_cast<int32_t>(static_cast<uint32_t>(value));
        return true;
    }

    // A length-prefixed string: a 7-bit varint byte count (at most 5 bytes, below 2^31), then the bytes.
    bool ReadLengthPrefixedString(std::string_view& out) {
        const size_t start = offset_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t part = 0;
            if (shift > 28 || !ReadUInt8(part) || (shift == 28 && part > 0x07)) {
                offset_ = start;
                return false;
            }
            length |= static_cast<uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        if (!ReadBytes(length, out)) {
            offset_ = start;
            return false;
        }
        return true;
    }

private:
    std::string_view bytes_;
    size_t offset_ = 0;
};

}  // namespace Virelo
