// The object graph of one MS-NRBF stream, as the reader found it: classes (with their member names and
// kinds), objects (class instances, arrays, strings) and the values of their members or elements. Texts
// are views into the read bytes, so a document lives no longer than the buffer it was read from.
//
// References are resolved by the reader: a value that names an object (inline, or by a reference record,
// forward or backward) holds that object's index. A null run in an array is stored as that many nulls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/save/nrbf_types.h"

namespace Virelo {

struct NrbfValue {
    enum class Kind : uint8_t { Null, Primitive, Object };

    Kind kind = Kind::Null;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    // Kind::Object: the object's index in the document (the reader first stores the referenced id here).
    uint32_t object = 0;
    // Kind::Primitive: the little-endian bits, zero-extended. Char and Decimal keep their text's position
    // in the input instead (offset in the high half, length in the low half).
    uint64_t bits = 0;
};

struct NrbfMember {
    std::string_view name;
    NrbfBinaryType type = NrbfBinaryType::Primitive;
    NrbfPrimitive primitive = NrbfPrimitive::None;  // for Primitive and PrimitiveArray members
};

struct NrbfClass {
    std::string_view name;
    uint32_t firstMember = 0;
    uint32_t memberCount = 0;
};

struct NrbfObject {
    enum class Kind : uint8_t { Class, Array, String };

    Kind kind = Kind::Class;
    int32_t id = 0;
    uint32_t classIndex = 0;  // Kind::Class
    uint32_t firstValue = 0;  // Kind::Class: one value per member; Kind::Array: one per element
    uint32_t valueCount = 0;
    std::string_view text;  // Kind::String
};

class NrbfDocument {
public:
    const NrbfObject& Root() const { return objects_[rootIndex_]; }
    const NrbfObject& ObjectAt(uint32_t index) const { return objects_[index]; }
    // The object a value names, or null for a null or primitive value.
    const NrbfObject* ObjectOf(const NrbfValue& value) const {
        return value.kind == NrbfValue::Kind::Object ? &objects_[value.object] : nullptr;
    }

    std::span<const NrbfValue> Values(const NrbfObject& object) const {
        return {values_.data() + object.firstValue, object.valueCount};
    }
    const NrbfClass& ClassOf(const NrbfObject& object) const { return classes_[object.classIndex]; }
    std::span<const NrbfMember> Members(const NrbfClass& type) const {
        return {members_.data() + type.firstMember, type.memberCount};
    }

    // Where a class keeps the member `name`, also in the form `<name>k__BackingField` that auto-properties
    // are stored under; nothing when it has no such member.
    std::optional<uint32_t> MemberIndex(uint32_t classIndex, std::string_view name) const;
    // The value of a class object's member, or null when its class has no such member.
    const NrbfValue* Member(const NrbfObject& object, std::string_view name) const;

private:
    friend class NrbfReader;

    std::vector<NrbfObject> objects_;
    std::vector<NrbfValue> values_;
    std::vector<NrbfClass> classes_;
    std::vector<NrbfMember> members_;
    uint32_t rootIndex_ = 0;
};

}  // namespace Virelo
