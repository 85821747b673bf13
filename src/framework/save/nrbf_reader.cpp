// One pass over the records. Values of a class or an array get their slots before they are read, so an
// object written inside another appends its own values after them and each object's values stay
// contiguous. References are noted by slot and resolved once the end record is reached, which allows
// forward references. Every count is checked against the bytes left and the limits before anything is
// reserved for it.
#include "framework/save/nrbf_reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace Virelo {
namespace {

// A higher rank is refused before any length is read, which keeps the length loop in
// ReadBinaryArray short and its skip over the lower bounds at 128 bytes or less.
constexpr int32_t kMaxRank = 32;

// Tests a raw byte before it is cast to the enum. Code 4 lies inside the range but names no type
// in MS-NRBF, and the codes above UInt64 (Null and String) have no inline value either.
bool IsKnownPrimitive(uint8_t code) {
    return code >= static_cast<uint8_t>(NrbfPrimitive::Boolean) &&
           code <= static_cast<uint8_t>(NrbfPrimitive::UInt64) && code != 4;
}

// Zero means that the size is not fixed: Char and Decimal carry their length in the data, so
// ReadPrimitive reads them by another path and PrimitiveElementsFit counts them as one byte at
// least.
size_t FixedPrimitiveSize(NrbfPrimitive type) {
    switch (type) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte:
            return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16:
            return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single:
            return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime:
            return 8;
        default:
            return 0;
    }
}

// Bytes of a UTF-8 sequence, from its first byte; 0 when that cannot start one.
size_t Utf8SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only spell ASCII in two bytes,
    // so both groups fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    // Leads above 0xF4 would encode code points past U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Value slots and object ids a stream may ask for beyond one per byte: room for the spare capacity of a
// small list, written as a null run of a few bytes.
constexpr size_t kSlotsBeyondSize = 4096;

// The limits, tightened to what a stream of `size` bytes can honestly hold: every value is read from at
// least a byte (a null run fills many slots, but a formatter writes one only for a list's spare
// capacity, which is smaller than the list), and ids count the objects, each several bytes. So a small
// file cannot make the reader set aside memory far beyond its size.
NrbfLimits FittedToSize(NrbfLimits limits, size_t size) {
    // A stream of 1,000 bytes gets at most 5,096 value slots and ids up to 5,096, or the caller's
    // limits where those are lower.
    const size_t slots = size + kSlotsBeyondSize;
    limits.maxValues = std::min(limits.maxValues, slots);
    limits.maxId = static_cast<int32_t>(std::min(static_cast<size_t>(limits.maxId), slots));
    return limits;
}

// Offset 300 and length 2 become (300 << 32) | 2. Both numbers must fit 32 bits, or the halves
// would run into each other.
uint64_t TextPosition(size_t offset, size_t length) {
    return (static_cast<uint64_t>(offset) << 32) | static_cast<uint64_t>(length);
}

}  // namespace

// Uses a fresh reader for one stream and moves out either the document or the error. After a
// failure the half-built document goes away with the reader, so the caller gets only the error
// text.
NrbfReadResult NrbfReader::Read(std::string_view bytes, const NrbfLimits& limits) {
    NrbfReader reader;
    NrbfReadResult result;
    if (reader.Parse(bytes, limits)) {
        result.document = std::move(reader.document_);
    } else {
        result.error = std::move(reader.error_);
    }
    return result;
}

// Reads into this reader's own document, which a later call overwrites. On false, `error_` says
// why.
bool NrbfReader::Parse(std::string_view bytes, const NrbfLimits& limits) {
    Reset(bytes, limits);
    return Run();
}

// Clearing the document's vectors keeps their capacity, so a reader that parses again reuses the
// storage. The id table has to be emptied as well: an id left from the stream before would count
// as defined twice or let a reference resolve to the wrong object.
void NrbfReader::Reset(std::string_view bytes, const NrbfLimits& limits) {
    cursor_ = ByteCursor(bytes);
    limits_ = FittedToSize(limits, bytes.size());
    document_.objects_.clear();
    document_.values_.clear();
    document_.classes_.clear();
    document_.members_.clear();
    document_.rootIndex_ = 0;
    error_.clear();
    rootId_ = 0;
    indexById_.clear();
    libraries_.clear();
    classDefinitions_.clear();
    pendingReferences_.clear();
}

// Keeps the first message only, and returns false so that a caller can fail and return in one
// statement. The offset is where the cursor stands at that moment, which is past the field just
// read and not at its start.
bool NrbfReader::Fail(std::string_view what) {
    if (error_.empty()) error_ = fmt::format("{} (at byte {})", what, cursor_.Offset());
    return false;
}

// Reads the header, then top-level records until the end record, and only then resolves the
// references and looks up the root, since both need the complete id table.
bool NrbfReader::Run() {
    // These are estimates, not limits: 9,600 remaining bytes reserve 108 objects and 208 values,
    // and the vectors grow when a stream holds more.
    document_.objects_.reserve(cursor_.Remaining() / 96 + 8);
    document_.values_.reserve(cursor_.Remaining() / 48 + 8);
    // The table is indexed by the id itself, so ids up to `maxId` need `maxId` + 1 entries; entry
    // 0 stays unused.
    indexById_.reserve(std::min(cursor_.Remaining() / 96 + 8, static_cast<size_t>(limits_.maxId) + 1));
    if (!ReadHeader()) return false;
    for (;;) {
        uint8_t record = 0;
        if (!cursor_.ReadUInt8(record)) return Truncated();
        if (record == static_cast<uint8_t>(NrbfRecord::MessageEnd)) break;
        if (record == static_cast<uint8_t>(NrbfRecord::BinaryLibrary)) {
            if (!ReadLibrary()) return false;
            continue;
        }
        // The index is not used here, because a top-level object is reached through its id, by a
        // reference or as the root.
        uint32_t index = 0;
        if (!ReadObjectRecord(record, 0, index)) return false;
    }
    if (cursor_.Remaining() != 0) return Fail("bytes follow the end record");
    if (!ResolveReferences()) return false;
    // The sign is tested before the cast, as a negative id would turn into a huge index. An entry
    // of 0 means that no object has the id.
    if (rootId_ <= 0 || static_cast<size_t>(rootId_) >= indexById_.size() || indexById_[rootId_] == 0) {
        return Fail(fmt::format("the root object {} is not in the stream", rootId_));
    }
    document_.rootIndex_ = indexById_[rootId_] - 1;
    return true;
}

// The header is one record byte and four 32-bit integers, 17 bytes in all. The root id is kept for
// the end of Run, the header id is read only to move the cursor on, and the version must be 1.0.
bool NrbfReader::ReadHeader() {
    uint8_t record = 0;
    int32_t headerId = 0;
    int32_t major = 0;
    int32_t minor = 0;
    if (!cursor_.ReadUInt8(record)) return Truncated();
    if (record != static_cast<uint8_t>(NrbfRecord::SerializedStreamHeader)) {
        return Fail("the stream does not start with a header record");
    }
    if (!cursor_.ReadInt32(rootId_) || !cursor_.ReadInt32(headerId) || !cursor_.ReadInt32(major) ||
        !cursor_.ReadInt32(minor)) {
        return Truncated();
    }
    if (major != 1 || minor != 0) return Fail(fmt::format("unknown format version {}.{}", major, minor));
    return true;
}

// Remembers only the id; the name is read to get past it. Both Run and ReadValueRecord call this,
// since a library record may stand before a top-level object or before a nested value.
bool NrbfReader::ReadLibrary() {
    int32_t id = 0;
    std::string_view name;
    if (!cursor_.ReadInt32(id)) return Truncated();
    if (!cursor_.ReadLengthPrefixedString(name)) return Fail("a library name does not fit the stream");
    if (id <= 0) return Fail(fmt::format("library id {} is not positive", id));
    for (int32_t known : libraries_) {
        if (known == id) return Fail(fmt::format("library id {} is defined twice", id));
    }
    libraries_.push_back(id);
    return true;
}

// Libraries are looked up at once and not deferred like object references, so a library record has
// to come before the first class or member type that names it.
bool NrbfReader::RequireLibrary(int32_t id) {
    for (int32_t known : libraries_) {
        if (known == id) return true;
    }
    return Fail(fmt::format("library {} is used before it is defined", id));
}

// Nested objects recurse through here: ReadClass or an array reader calls ReadValueRecord, which
// calls this again with `depth` + 1. The limit therefore bounds the call stack; a depth equal to
// `maxDepth` is still accepted.
bool NrbfReader::ReadObjectRecord(uint8_t record, int depth, uint32_t& index) {
    if (depth > limits_.maxDepth) return Fail("objects are nested too deeply");
    switch (static_cast<NrbfRecord>(record)) {
        case NrbfRecord::ClassWithId:
        case NrbfRecord::SystemClassWithMembersAndTypes:
        case NrbfRecord::ClassWithMembersAndTypes:
            return ReadClass(record, depth, index);
        case NrbfRecord::BinaryObjectString:
            return ReadString(index);
        case NrbfRecord::BinaryArray:
            return ReadBinaryArray(depth, index);
        case NrbfRecord::ArraySinglePrimitive:
        case NrbfRecord::ArraySingleObject:
        case NrbfRecord::ArraySingleString:
            return ReadSingleArray(record, depth, index);
        // Nulls, references and boxed primitives end up here when they stand at the top level;
        // ReadValueRecord takes them before it would call this.
        default:
            return Fail(fmt::format("record 0x{:02X} cannot stand here", record));
    }
}

bool NrbfReader::ReadClass(uint8_t record, int depth, uint32_t& index) {
    int32_t id = 0;
    uint32_t classIndex = 0;
    // This record carries no member list. It names the id of an earlier object whose record
    // defined the class, and shares that class's index.
    if (record == static_cast<uint8_t>(NrbfRecord::ClassWithId)) {
        int32_t metadataId = 0;
        if (!cursor_.ReadInt32(id) || !cursor_.ReadInt32(metadataId)) return Truncated();
        bool found = false;
        for (const auto& [definedBy, definedClass] : classDefinitions_) {
            if (definedBy == metadataId) {
                classIndex = definedClass;
                found = true;
                break;
            }
        }
        if (!found) return Fail(fmt::format("class metadata {} is not defined", metadataId));
    } else {
        const bool withLibrary = record == static_cast<uint8_t>(NrbfRecord::ClassWithMembersAndTypes);
        if (!ReadClassInfo(withLibrary, id, classIndex)) return false;
        // Entered before the members are read, so that an object nested in this one can already
        // reuse the class, as when a list node holds the next node inline.
        classDefinitions_.emplace_back(id, classIndex);
    }

    // Copied into locals because a nested class definition can grow `classes_` and `members_` and
    // move their storage. The member is copied by value in the loop below for the same reason.
    const uint32_t memberCount = document_.classes_[classIndex].memberCount;
    const uint32_t firstMember = document_.classes_[classIndex].firstMember;
    uint32_t firstValue = 0;
    if (!ReserveValues(memberCount, firstValue)) return false;
    NrbfObject object;
    object.kind = NrbfObject::Kind::Class;
    object.id = id;
    object.classIndex = classIndex;
    object.firstValue = firstValue;
    object.valueCount = memberCount;
    // The object is added before its members are read, so an outer object has a lower index than
    // those nested in it, and a nested object that repeats its id is refused.
    if (!AddObject(object, index)) return false;

    for (uint32_t i = 0; i < memberCount; ++i) {
        const NrbfMember member = document_.members_[firstMember + i];
        const uint32_t slot = firstValue + i;
        if (member.type == NrbfBinaryType::Primitive) {
            NrbfValue value;
            if (!ReadPrimitive(member.primitive, value)) return false;
            document_.values_[slot] = value;
            continue;
        }
        uint32_t filled = 0;
        // A member is exactly one value, so one slot is offered and runs of nulls are refused;
        // `filled` comes back as 1 and needs no look.
        if (!ReadValueRecord(slot, 1, false, depth, filled)) return false;
    }
    return true;
}

// The stream groups the data by sort and not by member, hence three passes. For an integer `a` and
// a string `b` it holds both names, then both kind bytes, then one primitive code that belongs to
// `a` alone.
bool NrbfReader::ReadClassInfo(bool withLibrary, int32_t& id, uint32_t& classIndex) {
    std::string_view name;
    int32_t memberCount = 0;
    if (!cursor_.ReadInt32(id)) return Truncated();
    if (!cursor_.ReadLengthPrefixedString(name)) return Fail("a class name does not fit the stream");
    if (!ReadCount(memberCount)) return false;
    // Each member needs at least a name byte and a kind byte.
    if (static_cast<size_t>(memberCount) > cursor_.Remaining() / 2) {
        return Fail(fmt::format("{} members do not fit the stream", memberCount));
    }

    NrbfClass type;
    type.name = name;
    type.firstMember = static_cast<uint32_t>(document_.members_.size());
    type.memberCount = static_cast<uint32_t>(memberCount);
    // All entries are made before any is filled, which keeps the members of one class side by side
    // from `firstMember` on. No other class is read in between.
    document_.members_.resize(document_.members_.size() + type.memberCount);
    for (uint32_t i = 0; i < type.memberCount; ++i) {
        if (!cursor_.ReadLengthPrefixedString(document_.members_[type.firstMember + i].name)) {
            return Fail("a member name does not fit the stream");
        }
    }
    for (uint32_t i = 0; i < type.memberCount; ++i) {
        uint8_t code = 0;
        if (!cursor_.ReadUInt8(code)) return Truncated();
        if (code > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) {
            return Fail(fmt::format("unknown member kind {}", code));
        }
        document_.members_[type.firstMember + i].type = static_cast<NrbfBinaryType>(code);
    }
    for (uint32_t i = 0; i < type.memberCount; ++i) {
        NrbfMember& member = document_.members_[type.firstMember + i];
        if (!ReadMemberType(member.type, member)) return false;
    }
    if (withLibrary) {
        int32_t library = 0;
        if (!cursor_.ReadInt32(library)) return Truncated();
        if (!RequireLibrary(library)) return false;
    }
    // The class is entered only after its whole description has been read, so an index in
    // `classDefinitions_` refers to a complete class.
    classIndex = static_cast<uint32_t>(document_.classes_.size());
    document_.classes_.push_back(type);
    return true;
}

// Reads what follows the kind byte, for class members and array elements alike. Type names are
// read past and dropped, so the declared type of a member is not compared with the object found
// there; only the primitive code is kept.
bool NrbfReader::ReadMemberType(NrbfBinaryType type, NrbfMember& member) {
    switch (type) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: {
            uint8_t code = 0;
            if (!cursor_.ReadUInt8(code)) return Truncated();
            if (!IsKnownPrimitive(code)) return Fail(fmt::format("unknown primitive type {}", code));
            member.primitive = static_cast<NrbfPrimitive>(code);
            return true;
        }
        case NrbfBinaryType::SystemClass: {
            std::string_view className;
            if (!cursor_.ReadLengthPrefixedString(className)) {
                return Fail("a type name does not fit the stream");
            }
            return true;
        }
        case NrbfBinaryType::Class: {
            std::string_view className;
            int32_t library = 0;
            if (!cursor_.ReadLengthPrefixedString(className)) {
                return Fail("a type name does not fit the stream");
            }
            if (!cursor_.ReadInt32(library)) return Truncated();
            return RequireLibrary(library);
        }
        // The remaining kinds, such as String and Object, have no further data in the stream.
        default:
            return true;
    }
}

// A string takes no value slots: its text sits in the object, and `valueCount` stays 0.
bool NrbfReader::ReadString(uint32_t& index) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::String;
    if (!cursor_.ReadInt32(object.id)) return Truncated();
    if (!cursor_.ReadLengthPrefixedString(object.text)) return Fail("a string does not fit the stream");
    return AddObject(object, index);
}

bool NrbfReader::ReadBinaryArray(int depth, uint32_t& index) {
    int32_t id = 0;
    uint8_t shape = 0;
    int32_t rank = 0;
    if (!cursor_.ReadInt32(id) || !cursor_.ReadUInt8(shape) || !cursor_.ReadInt32(rank)) return Truncated();
    if (shape > static_cast<uint8_t>(NrbfArrayShape::RectangularOffset)) {
        return Fail(fmt::format("unknown array shape {}", shape));
    }
    if (rank < 1 || rank > kMaxRank) return Fail(fmt::format("array rank {} is out of range", rank));
    // Only the product of the lengths is kept, so a 3 by 4 array becomes 12 elements in a row. The
    // limit is tested after each factor, before the next one multiplies, so a series of large
    // lengths is refused early. A length of 0 gives an empty array.
    uint64_t count = 1;
    for (int32_t i = 0; i < rank; ++i) {
        int32_t length = 0;
        if (!ReadCount(length)) return false;
        count *= static_cast<uint64_t>(length);
        if (count > limits_.maxValues) return Fail("an array is larger than a save can be");
    }
    const auto arrayShape = static_cast<NrbfArrayShape>(shape);
    if (arrayShape == NrbfArrayShape::SingleOffset || arrayShape == NrbfArrayShape::JaggedOffset ||
        arrayShape == NrbfArrayShape::RectangularOffset) {
        // The offset shapes store a 32-bit lower bound for each dimension, 12 bytes for rank 3.
        // They are not kept, but must be skipped to reach the element kind.
        if (!cursor_.Skip(4 * static_cast<size_t>(rank))) return Truncated();
    }
    uint8_t elementCode = 0;
    if (!cursor_.ReadUInt8(elementCode)) return Truncated();
    if (elementCode > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) {
        return Fail(fmt::format("unknown element kind {}", elementCode));
    }
    // A member record serves as a holder here, so that ReadMemberType can read the element type
    // too.
    NrbfMember element;
    element.type = static_cast<NrbfBinaryType>(elementCode);
    if (!ReadMemberType(element.type, element)) return false;

    // A PrimitiveArray element also comes with a primitive code, but each such element is an array
    // object in a record of its own. Only plain primitives are stored as bare values without
    // record bytes.
    const NrbfPrimitive primitive =
        element.type == NrbfBinaryType::Primitive ? element.primitive : NrbfPrimitive::None;
    if (!PrimitiveElementsFit(count, primitive)) return false;

    NrbfObject object;
    object.kind = NrbfObject::Kind::Array;
    object.id = id;
    if (!ReserveValues(count, object.firstValue)) return false;
    object.valueCount = static_cast<uint32_t>(count);
    if (!AddObject(object, index)) return false;
    return ReadElements(index, object.valueCount, primitive, depth);
}

// Only the primitive form has a type code after the length. For object and string arrays
// `primitive` stays None, which makes ReadElements expect a record for each element or null run.
bool NrbfReader::ReadSingleArray(uint8_t record, int depth, uint32_t& index) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Array;
    int32_t length = 0;
    if (!cursor_.ReadInt32(object.id)) return Truncated();
    if (!ReadCount(length)) return false;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    if (record == static_cast<uint8_t>(NrbfRecord::ArraySinglePrimitive)) {
        uint8_t code = 0;
        if (!cursor_.ReadUInt8(code)) return Truncated();
        if (!IsKnownPrimitive(code)) return Fail(fmt::format("unknown primitive type {}", code));
        primitive = static_cast<NrbfPrimitive>(code);
    }
    if (!PrimitiveElementsFit(static_cast<uint64_t>(length), primitive)) return false;
    if (!ReserveValues(static_cast<uint64_t>(length), object.firstValue)) return false;
    object.valueCount = static_cast<uint32_t>(length);
    if (!AddObject(object, index)) return false;
    return ReadElements(index, object.valueCount, primitive, depth);
}

// Called before slots are reserved. With 3,000 bytes left, 1,000 Int32 elements fail because 3,000
// / 4 = 750. Dividing the remainder, where one could multiply the count, leaves nothing to
// overflow.
bool NrbfReader::PrimitiveElementsFit(uint64_t count, NrbfPrimitive primitive) {
    if (primitive == NrbfPrimitive::None) return true;  // elements are records: null runs make them small
    const size_t smallest = std::max<size_t>(FixedPrimitiveSize(primitive), 1);
    if (count > cursor_.Remaining() / smallest) return Truncated();
    return true;
}

// Takes the object's index and not a reference, since reading nested elements can grow `objects_`
// and move it.
bool NrbfReader::ReadElements(uint32_t objectIndex, uint32_t count, NrbfPrimitive primitiveElements,
                              int depth) {
    const uint32_t first = document_.objects_[objectIndex].firstValue;
    if (primitiveElements != NrbfPrimitive::None) {
        for (uint32_t i = 0; i < count; ++i) {
            NrbfValue value;
            if (!ReadPrimitive(primitiveElements, value)) return false;
            document_.values_[first + i] = value;
        }
        return true;
    }
    // The step is whatever the record filled. An array of 8 with three items and a run of five
    // nulls moves `i` through 1, 2, 3 and 8.
    for (uint32_t i = 0; i < count;) {
        uint32_t filled = 0;
        if (!ReadValueRecord(first + i, count - i, true, depth, filled)) return false;
        i += filled;
    }
    return true;
}

// Reads one value into `slot` and reports in `filled` how many slots it covered, which is more
// than 1 only for a run of nulls.
bool NrbfReader::ReadValueRecord(uint32_t slot, uint32_t slotsLeft, bool allowNullRuns, int depth,
                                 uint32_t& filled) {
    for (;;) {
        uint8_t record = 0;
        if (!cursor_.ReadUInt8(record)) return Truncated();
        filled = 1;
        switch (static_cast<NrbfRecord>(record)) {
            case NrbfRecord::BinaryLibrary:
                if (!ReadLibrary()) return false;
                // A library record fills no slot, so the loop goes on to the record that holds the
                // value.
                continue;
            case NrbfRecord::ObjectNull:
                // Nothing is written, because ReserveValues has already made the slot a null.
                return true;
            case NrbfRecord::ObjectNullMultiple256:
            case NrbfRecord::ObjectNullMultiple: {
                if (!allowNullRuns) return Fail("a run of nulls outside an array");
                int32_t count = 0;
                if (record == static_cast<uint8_t>(NrbfRecord::ObjectNullMultiple256)) {
                    uint8_t small = 0;
                    if (!cursor_.ReadUInt8(small)) return Truncated();
                    count = small;
                } else if (!cursor_.ReadInt32(count)) {
                    return Truncated();
                }
                // A count of 0 would keep ReadElements at the same element, and one above
                // `slotsLeft` would claim slots beyond the array's end. The sign is ruled out
                // first, before the cast to unsigned.
                if (count < 1 || static_cast<uint32_t>(count) > slotsLeft) {
                    return Fail(fmt::format("a run of {} nulls does not fit its array", count));
                }
                filled = static_cast<uint32_t>(count);
                return true;
            }
            case NrbfRecord::MemberReference: {
                int32_t id = 0;
                if (!cursor_.ReadInt32(id)) return Truncated();
                if (id <= 0) return Fail(fmt::format("reference to object id {}", id));
                NrbfValue& value = document_.values_[slot];
                value.kind = NrbfValue::Kind::Object;
                // The field holds the id for now. Noting the slot, and not a pointer to the value,
                // keeps the entry valid when `values_` grows.
                value.object = static_cast<uint32_t>(id);
                pendingReferences_.push_back(slot);
                return true;
            }
            // The value brings its own type code, which is how a primitive is stored in a member
            // or element that is not declared primitive.
            case NrbfRecord::MemberPrimitiveTyped: {
                uint8_t code = 0;
                if (!cursor_.ReadUInt8(code)) return Truncated();
                if (!IsKnownPrimitive(code)) return Fail(fmt::format("unknown primitive type {}", code));
                NrbfValue value;
                if (!ReadPrimitive(static_cast<NrbfPrimitive>(code), value)) return false;
                document_.values_[slot] = value;
                return true;
            }
            default: {
                uint32_t index = 0;
                if (!ReadObjectRecord(record, depth + 1, index)) return false;
                // The reference is taken only after the nested object has been read, since that
                // can resize `values_` and would leave an earlier one dangling. The index is
                // final, so this slot does not join the pending references.
                NrbfValue& value = document_.values_[slot];
                value.kind = NrbfValue::Kind::Object;
                value.object = index;
                return true;
            }
        }
    }
}

bool NrbfReader::ReadPrimitive(NrbfPrimitive type, NrbfValue& out) {
    out.kind = NrbfValue::Kind::Primitive;
    out.primitive = type;
    if (const size_t size = FixedPrimitiveSize(type); size != 0) {
        if (!cursor_.ReadLittleEndian(size, out.bits)) return Truncated();
        // Any nonzero byte becomes 1, so a stored 2 reads as true with the same bits as a stored
        // 1.
        if (type == NrbfPrimitive::Boolean) out.bits = out.bits != 0 ? 1 : 0;
        return true;
    }
    // Taken before the first byte is read, because the position of a Char includes its lead byte.
    const size_t start = cursor_.Offset();
    if (type == NrbfPrimitive::Char) {
        uint8_t lead = 0;
        if (!cursor_.ReadUInt8(lead)) return Truncated();
        const size_t length = Utf8SequenceLength(lead);
        if (length == 0) return Fail("a character is not UTF-8");
        // The lead byte is already consumed: for 0xE2 the length is 3 and two more bytes are
        // skipped.
        if (!cursor_.Skip(length - 1)) return Truncated();
        out.bits = TextPosition(start, length);
        return true;
    }
    if (type == NrbfPrimitive::Decimal) {
        std::string_view text;
        if (!cursor_.ReadLengthPrefixedString(text)) return Fail("a decimal does not fit the stream");
        // The cursor stands just behind the text, so going back by its size leaves out the length
        // prefix. With a one-byte prefix at offset 100, `12.5` ends at 105 and its position is
        // 101, length 4.
        out.bits = TextPosition(cursor_.Offset() - text.size(), text.size());
        return true;
    }
    return Fail(fmt::format("primitive type {} has no value", static_cast<int>(type)));
}

// Zero is a valid count. Callers cast the result to unsigned types and rely on the negative ones
// being refused here.
bool NrbfReader::ReadCount(int32_t& count) {
    if (!cursor_.ReadInt32(count)) return Truncated();
    if (count < 0) return Fail(fmt::format("negative count {}", count));
    return true;
}

// Gives the object the next index and enters its id. A negative id is accepted but not entered in
// the table: references and the root must have positive ids, so nothing can look it up.
bool NrbfReader::AddObject(const NrbfObject& object, uint32_t& index) {
    if (document_.objects_.size() >= limits_.maxObjects) return Fail("more objects than a save can hold");
    if (object.id == 0) return Fail("object id 0");
    if (object.id > limits_.maxId) return Fail(fmt::format("object id {} is out of range", object.id));
    index = static_cast<uint32_t>(document_.objects_.size());
    if (object.id > 0) {
        const auto slot = static_cast<size_t>(object.id);
        if (slot >= indexById_.size()) {
            // Grows by half as much again to avoid a resize for each new id: id 100 makes 151
            // entries. The cap still leaves room, as the id was checked against `maxId` above.
            indexById_.resize(std::min(slot + 1 + slot / 2, static_cast<size_t>(limits_.maxId) + 1), 0);
        }
        if (indexById_[slot] != 0) return Fail(fmt::format("object id {} is defined twice", object.id));
        // Stored one higher than the index, because 0 marks a free entry and the first object has
        // index 0.
        indexById_[slot] = index + 1;
    }
    document_.objects_.push_back(object);
    return true;
}

bool NrbfReader::ReserveValues(uint64_t count, uint32_t& first) {
    const size_t used = document_.values_.size();
    // `values_` grows only in this method, so `used` cannot exceed the limit and the subtraction
    // does not wrap. With a limit of 5,096 and 5,000 used, 96 more are accepted and 97 are
    // refused.
    if (count > limits_.maxValues - used) return Fail("more members and elements than a save can hold");
    first = static_cast<uint32_t>(used);
    // The new slots start as nulls, which ReadValueRecord depends on for null records and runs.
    document_.values_.resize(used + static_cast<size_t>(count));
    return true;
}

// Replaces each noted id by the object's index: id 7 with a table entry of 3 becomes index 2. It
// must run just once per stream, as a second pass would take the indexes for ids.
bool NrbfReader::ResolveReferences() {
    for (uint32_t slot : pendingReferences_) {
        NrbfValue& value = document_.values_[slot];
        const uint32_t id = value.object;
        if (id >= indexById_.size() || indexById_[id] == 0) {
            return Fail(fmt::format("reference to object {}, which the stream does not hold", id));
        }
        value.object = indexById_[id] - 1;
    }
    return true;
}

}  // namespace Virelo
