// A strict reader of MS-NRBF streams (the .NET binary formatter's format) into an NrbfDocument.
//
// It accepts what the formatter writes for classes, strings, arrays and their members: the records
// ClassWithId, SystemClassWithMembersAndTypes, ClassWithMembersAndTypes, BinaryObjectString, BinaryArray,
// MemberPrimitiveTyped, MemberReference, ObjectNull, MessageEnd, BinaryLibrary, the two null runs and the
// three single-dimension arrays. Anything else is refused, and so is every length, count, id or nesting
// that does not fit the bytes or the limits: a damaged file yields an error text, never a crash, a read
// past the end, or an allocation the file size does not justify. Referenced objects may come before or
// after the reference; ids must be unique (value types' negative ids are never referenced, so they are
// not kept), and every reference must name an object of the stream.
//
// A reader kept between reads reuses its document's arrays and its own: once they have grown to a file's
// size, reading a file of that size again allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/byte_cursor.h"
#include "framework/save/nrbf_document.h"

namespace Virelo {

// Read tightens each limit to what the stream's size can hold (about one value and one id per byte).
struct NrbfLimits {
    size_t maxObjects = size_t{1} << 17;
    size_t maxValues = size_t{1} << 20;  // members and array elements together
    int maxDepth = 64;                   // objects written inside other objects
    int32_t maxId = int32_t{1} << 20;
};

struct NrbfReadResult {
    std::optional<NrbfDocument> document;
    std::string error;  // why the stream was refused, with the byte offset

    bool ok() const { return document.has_value(); }
};

class NrbfReader {
public:
    static NrbfReadResult Read(std::string_view bytes, const NrbfLimits& limits = {});

    // Reads `bytes` into this reader's document, replacing the last one; false, with Error() saying why,
    // when the stream is refused (the document is then unusable). The document views `bytes`.
    bool Parse(std::string_view bytes, const NrbfLimits& limits = {});
    const NrbfDocument& Document() const { return document_; }
    const std::string& Error() const { return error_; }

private:
    // Empties every array, keeping its storage.
    void Reset(std::string_view bytes, const NrbfLimits& limits);
    bool Run();
    bool Fail(std::string_view what);
    bool Truncated() { return Fail("the stream ends early"); }

    bool ReadHeader();
    bool ReadLibrary();
    bool RequireLibrary(int32_t id);
    bool ReadObjectRecord(uint8_t record, int depth, uint32_t& index);
    bool ReadClass(uint8_t record, int depth, uint32_t& index);
    bool ReadClassInfo(bool withLibrary, int32_t& id, uint32_t& classIndex);
    bool ReadMemberType(NrbfBinaryType type, NrbfMember& member);
    bool ReadString(uint32_t& index);
    bool ReadBinaryArray(int depth, uint32_t& index);
    bool ReadSingleArray(uint8_t record, int depth, uint32_t& index);
    bool PrimitiveElementsFit(uint64_t count, NrbfPrimitive primitive);
    bool ReadElements(uint32_t objectIndex, uint32_t count, NrbfPrimitive primitiveElements, int depth);
    bool ReadValueRecord(uint32_t slot, uint32_t slotsLeft, bool allowNullRuns, int depth, uint32_t& filled);
    bool ReadPrimitive(NrbfPrimitive type, NrbfValue& out);
    bool ReadCount(int32_t& count);
    bool AddObject(const NrbfObject& object, uint32_t& index);
    bool ReserveValues(uint64_t count, uint32_t& first);
    bool ResolveReferences();

    ByteCursor cursor_{std::string_view{}};
    NrbfLimits limits_;
    NrbfDocument document_;
    std::string error_;
    int32_t rootId_ = 0;
    std::vector<uint32_t> indexById_;  // object index + 1 by positive id; 0 where none
    std::vector<int32_t> libraries_;   // ids of the libraries read so far
    std::vector<std::pair<int32_t, uint32_t>> classDefinitions_;  // object id -> class, for ClassWithId
    std::vector<uint32_t> pendingReferences_;                     // value slots that still hold an id
};

}  // namespace Virelo
