/*
 * Converts between a GlobalSave and the bytes of the save file. Encoding computes the exact size,
 * reserves it, then writes the header, the library, the root object, the array of references and
 * the containers in one pass. Values carry no names or types of their own, so each must follow the
 * order its class record declares. Decoding is left to SaveFileDecoder, and its outcome is
 * returned as either a record or an error text.
 */
#include "framework/save/save_file_codec.h"

#include <cassert>
#include <optional>

#include "framework/save/nrbf_writer.h"
#include "framework/save/save_file_decoder.h"

namespace Virelo {
namespace {

// Ids must be unique in the stream. Containers take 4 onwards and strings follow them: with 3
// containers, 4 to 6 are containers and the first string is 7.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kArrayId = 3;
constexpr int32_t kFirstContainerId = 4;

// Names come first, then the member kinds, then the extra data each kind needs, all in member
// order. EncodeInto must write the five values in this order.
void WriteGlobalSaveClass(NrbfWriter& out, const SaveFileNames& names) {
    out.Record(NrbfRecord::ClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(names.globalSave);
    out.Int32(5);
    out.String("saveObjects");
    out.String("gameTime");
    out.String("lastExitTime");
    out.String("startTimeMark");
    out.String("currentTimeMark");
    out.BinaryType(NrbfBinaryType::Class);
    for (int i = 0; i < 4; ++i)
        out.BinaryType(NrbfBinaryType::Primitive);
    out.String(names.containerArray);
    out.Int32(kLibraryId);
    out.Primitive(NrbfPrimitive::Single);
    out.Primitive(NrbfPrimitive::DateTime);
    out.Primitive(NrbfPrimitive::Single);
    out.Primitive(NrbfPrimitive::Single);
    // The class's own library; the id further up belongs to the type of the array's elements.
    out.Int32(kLibraryId);
}

// Written once, for the first container; later ones name its id and add only their values.
void WriteContainerClass(NrbfWriter& out, const SaveFileNames& names, int32_t id) {
    out.Record(NrbfRecord::ClassWithMembersAndTypes);
    out.Int32(id);
    out.String(names.container);
    out.Int32(3);
    out.String("hash");
    out.String("json");
    out.String("restored");
    out.BinaryType(NrbfBinaryType::Primitive);
    out.BinaryType(NrbfBinaryType::String);
    out.BinaryType(NrbfBinaryType::Primitive);
    out.Primitive(NrbfPrimitive::Int32);
    out.Primitive(NrbfPrimitive::Boolean);
    out.Int32(kLibraryId);
}

// The exact size of the encoded record, so the buffer is allocated once.
size_t EncodedSize(const GlobalSave& save, const SaveFileNames& names) {
    auto text = [](std::string_view value) { return NrbfWriter::StringSize(value); };
    const size_t count = save.containers().size();
    size_t size = 17;                 // header
    size += 5 + text(names.library);  // library
    size += 9 + text(names.globalSave) + text("saveObjects") + text("gameTime") + text("lastExitTime") +
            text("startTimeMark") + text("currentTimeMark") + 5 + text(names.containerArray) + 4 + 4 + 4;
    size += 5 + 4 + 8 + 4 + 4;                       // the members' values
    size += 19 + text(names.container) + 5 * count;  // the array and its references
    for (const SavedDataContainer& container : save.containers())
        size += 9 + 4 + (container.json() ? 5 + text(*container.json()) : 1) + 1;
    // The first container carries its class instead of the 9-byte reference to it.
    if (count > 0) size += text(names.container) + text("hash") + text("json") + text("restored") + 9;
    return size + 1;  // end
}

}  // namespace

std::string SaveFileCodec::Encode(const GlobalSave& save, const SaveFileNames& names) {
    std::string bytes;
    EncodeInto(save, bytes, names);
    return bytes;
}

void SaveFileCodec::EncodeInto(const GlobalSave& save, std::string& bytes, const SaveFileNames& names) {
    const std::vector<SavedDataContainer>& containers = save.containers();
    const auto count = static_cast<int32_t>(containers.size());

    // The caller's storage is reused and handed back at the end, so encoding into the same string
    // again need not allocate if it is large enough.
    NrbfWriter out(std::move(bytes));
    out.Reserve(EncodedSize(save, names));
    out.Header(kRootId);
    out.Record(NrbfRecord::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(names.library);

    WriteGlobalSaveClass(out, names);
    out.Record(NrbfRecord::MemberReference);
    out.Int32(kArrayId);
    out.Single(save.gameTime);
    out.UInt64(save.lastExitTime.Raw());
    out.Single(save.startTimeMark);
    out.Single(save.currentTimeMark);

    out.Record(NrbfRecord::BinaryArray);
    out.Int32(kArrayId);
    out.Byte(static_cast<uint8_t>(NrbfArrayShape::Single));
    out.Int32(1);
    out.Int32(count);
    out.BinaryType(NrbfBinaryType::Class);
    out.String(names.container);
    out.Int32(kLibraryId);
    // These point forward to objects written after the array; the ids must match those given in
    // the loop below.
    for (int32_t i = 0; i < count; ++i) {
        out.Record(NrbfRecord::MemberReference);
        out.Int32(kFirstContainerId + i);
    }

    int32_t nextStringId = kFirstContainerId + count;
    for (int32_t i = 0; i < count; ++i) {
        const SavedDataContainer& container = containers[static_cast<size_t>(i)];
        if (i == 0) {
            WriteContainerClass(out, names, kFirstContainerId);
        } else {
            out.Record(NrbfRecord::ClassWithId);
            out.Int32(kFirstContainerId + i);
            out.Int32(kFirstContainerId);
        }
        out.Int32(container.hash());
        if (container.json()) {
            out.Record(NrbfRecord::BinaryObjectString);
            out.Int32(nextStringId++);
            out.String(*container.json());
        } else {
            // A missing text takes no string id, unlike an empty one, which is written as a string
            // of length 0.
            out.Record(NrbfRecord::ObjectNull);
        }
        out.Boolean(container.restored());
    }
    out.Record(NrbfRecord::MessageEnd);
    // EncodedSize repeats the layout by hand, so any change to the records has to be made there
    // too. Builds with NDEBUG skip this check.
    assert(out.Bytes().size() == EncodedSize(save, names));
    bytes = out.Take();
}

// On failure the partly filled record is dropped and only the error is returned.
SaveFileDecodeResult SaveFileCodec::Decode(std::string_view bytes) {
    SaveFileDecodeResult result;
    auto save = std::make_unique<GlobalSave>();
    if (std::optional<std::string> error = SaveFileDecoder().Decode(bytes, *save)) {
        result.error = std::move(*error);
        return result;
    }
    result.save = std::move(save);
    return result;
}

}  // namespace Virelo
