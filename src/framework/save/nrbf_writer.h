// Appends MS-NRBF primitives to a byte buffer: little-endian integers and floats, and length-prefixed
// strings (a 7-bit varint byte count, then the UTF-8 bytes). The record layout is the caller's business.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/save/nrbf_types.h"

namespace Virelo {

class NrbfWriter {
public:
    NrbfWriter() = default;
    // Writes into `buffer`'s storage from its start (its contents are dropped, its capacity kept); Take()
    // hands it back.
    explicit NrbfWriter(std::string buffer) : bytes_(std::move(buffer)) { bytes_.clear(); }

    void Reserve(size_t bytes) { bytes_.reserve(bytes); }

    void Byte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Record(NrbfRecord record) { Byte(static_cast<uint8_t>(record)); }
    void BinaryType(NrbfBinaryType type) { Byte(static_cast<uint8_t>(type)); }
    void Primitive(NrbfPrimitive type) { Byte(static_cast<uint8_t>(type)); }
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    void Int32(int32_t value);
    void UInt64(uint64_t value);
    void Single(float value);
    void String(std::string_view text);

    // The stream header: root object id, header id -1, format version 1.0.
    void Header(int32_t rootId);

    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

    // Bytes that String(text) appends.
    static size_t StringSize(std::string_view text);

private:
    std::string bytes_;
};

}  // namespace Virelo
