#include "framework/save/save_file_codec.h"

#include <fmt/format.h>

#include <bit>
#include <cassert>
#include <limits>
#include <optional>

#include "framework/save/nrbf_reader.h"
#include "framework/save/nrbf_writer.h"

namespace Virelo {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kArrayId = 3;
constexpr int32_t kFirstContainerId = 4;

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
    out.Int32(kLibraryId);
}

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

// The member values the decoder needs, by member name; a missing member keeps the record's default.
class RecordReader {
public:
    explicit RecordReader(const NrbfDocument& document) : document_(document) {}

    std::optional<std::string> Read(GlobalSave& save) {
        const NrbfObject& root = document_.Root();
        if (root.kind != NrbfObject::Kind::Class) return "the root object is not a class instance";
        if (const NrbfValue* value = document_.Member(root, "gameTime")) {
            if (!IsPrimitive(*value, NrbfPrimitive::Single)) return "gameTime is not a Single";
            save.gameTime = std::bit_cast<float>(static_cast<uint32_t>(value->bits));
        }
        if (const NrbfValue* value = document_.Member(root, "lastExitTime")) {
            if (!IsPrimitive(*value, NrbfPrimitive::DateTime)) return "lastExitTime is not a DateTime";
            save.lastExitTime = DotNetDateTime::FromRaw(value->bits);
        }
        const NrbfValue* array = document_.Member(root, "saveObjects");
        if (array == nullptr || array->kind == NrbfValue::Kind::Null) return std::nullopt;
        const NrbfObject* elements = document_.ObjectOf(*array);
        if (elements == nullptr || elements->kind != NrbfObject::Kind::Array) {
            return "saveObjects is not an array";
        }
        save.ReserveContainers(elements->valueCount);
        for (const NrbfValue& element : document_.Values(*elements)) {
            if (element.kind == NrbfValue::Kind::Null) continue;
            const NrbfObject* container = document_.ObjectOf(element);
            if (container == nullptr || container->kind != NrbfObject::Kind::Class) {
                return "an element of saveObjects is not a container";
            }
            if (std::optional<std::string> error = ReadContainer(*container, save)) return error;
        }
        return std::nullopt;
    }

private:
    static bool IsPrimitive(const NrbfValue& value, NrbfPrimitive type) {
        return value.kind == NrbfValue::Kind::Primitive && value.primitive == type;
    }

    std::optional<std::string> ReadContainer(const NrbfObject& container, GlobalSave& save) {
        if (container.classIndex != cachedClass_) {
            cachedClass_ = container.classIndex;
            hashMember_ = document_.MemberIndex(container.classIndex, "hash");
            jsonMember_ = document_.MemberIndex(container.classIndex, "json");
        }
        const std::span<const NrbfValue> values = document_.Values(container);
        int32_t hash = 0;
        if (hashMember_) {
            const NrbfValue& value = values[*hashMember_];
            if (!IsPrimitive(value, NrbfPrimitive::Int32)) return "a container's hash is not an Int32";
            hash = std::bit_cast<int32_t>(static_cast<uint32_t>(value.bits));
        }
        std::optional<std::string> json;
        if (jsonMember_ && values[*jsonMember_].kind != NrbfValue::Kind::Null) {
            const NrbfObject* text = document_.ObjectOf(values[*jsonMember_]);
            if (text == nullptr || text->kind != NrbfObject::Kind::String) {
                return "a container's json is not a string";
            }
            json.emplace(text->text);
        }
        save.AddLoadedContainer(hash, std::move(json));
        return std::nullopt;
    }

    const NrbfDocument& document_;
    uint32_t cachedClass_ = std::numeric_limits<uint32_t>::max();
    std::optional<uint32_t> hashMember_;
    std::optional<uint32_t> jsonMember_;
};

}  // namespace

std::string SaveFileCodec::Encode(const GlobalSave& save, const SaveFileNames& names) {
    const std::vector<SavedDataContainer>& containers = save.containers();
    const auto count = static_cast<int32_t>(containers.size());

    NrbfWriter out;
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
            out.Record(NrbfRecord::ObjectNull);
        }
        out.Boolean(container.restored());
    }
    out.Record(NrbfRecord::MessageEnd);
    assert(out.Bytes().size() == EncodedSize(save, names));
    return out.Take();
}

SaveFileDecodeResult SaveFileCodec::Decode(std::string_view bytes) {
    SaveFileDecodeResult result;
    NrbfReadResult read = NrbfReader::Read(bytes);
    if (!read.ok()) {
        result.error = std::move(read.error);
        return result;
    }
    auto save = std::make_unique<GlobalSave>();
    if (std::optional<std::string> error = RecordReader(*read.document).Read(*save)) {
        result.error = std::move(*error);
        return result;
    }
    result.save = std::move(save);
    return result;
}

}  // namespace Virelo
