/*
 * Turns the bytes of a save file into a filled GlobalSave, reusing what the caller's record
 * already holds. Decode clears the stored values, parses the bytes into the reader it keeps, and
 * hands the parsed document to a RecordReader made for that one call. That walks from the root
 * object to the array and loads containers by position over the old ones. Decode then trims the
 * record to the number loaded, or empties it if parsing or reading failed.
 */
#include "framework/save/save_file_decoder.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Virelo {
namespace {

// The member values the decoder needs, by member name; a missing member keeps the record's default.
class RecordReader {
public:
    explicit RecordReader(const NrbfDocument& document) : document_(document) {}

    // Reads the record over `save`'s, leaving its containers beyond the ones read for the caller to drop.
    std::optional<std::string> Read(GlobalSave& save) {
        const NrbfObject& root = document_.Root();
        if (root.kind != NrbfObject::Kind::Class) return "the root object is not a class instance";
        if (const NrbfValue* value = document_.Member(root, "gameTime")) {
            if (!IsPrimitive(*value, NrbfPrimitive::Single)) return "gameTime is not a Single";
            // The low 32 bits are the float's own bit pattern, so they are reinterpreted, not
            // converted: 0x3F800000 becomes 1.0, where a numeric conversion would give 1065353216.
            save.gameTime = std::bit_cast<float>(static_cast<uint32_t>(value->bits));
        }
        if (const NrbfValue* value = document_.Member(root, "lastExitTime")) {
            if (!IsPrimitive(*value, NrbfPrimitive::DateTime)) return "lastExitTime is not a DateTime";
            save.lastExitTime = DotNetDateTime::FromRaw(value->bits);
        }
        const NrbfValue* array = document_.Member(root, "saveObjects");
        // A missing or null array is a valid save without containers: loaded_ stays 0, so Decode
        // drops the old ones.
        if (array == nullptr || array->kind == NrbfValue::Kind::Null) return std::nullopt;
        const NrbfObject* elements = document_.ObjectOf(*array);
        if (elements == nullptr || elements->kind != NrbfObject::Kind::Array) {
            return "saveObjects is not an array";
        }
        // Nulls take no container, and a run of them costs a few bytes of the file however long it is.
        const std::span<const NrbfValue> values = document_.Values(*elements);
        save.ReserveContainers(
            static_cast<size_t>(std::count_if(values.begin(), values.end(), [](const NrbfValue& v) {
                return v.kind != NrbfValue::Kind::Null;
            })));
        for (const NrbfValue& element : values) {
            if (element.kind == NrbfValue::Kind::Null) continue;
            const NrbfObject* container = document_.ObjectOf(element);
            if (container == nullptr || container->kind != NrbfObject::Kind::Class) {
                return "an element of saveObjects is not a container";
            }
            if (std::optional<std::string> error = ReadContainer(*container, save)) return error;
        }
        return std::nullopt;
    }

    size_t Loaded() const { return loaded_; }

private:
    static bool IsPrimitive(const NrbfValue& value, NrbfPrimitive type) {
        return value.kind == NrbfValue::Kind::Primitive && value.primitive == type;
    }

    std::optional<std::string> ReadContainer(const NrbfObject& container, GlobalSave& save) {
        // Member positions are looked up by name once per run of containers of the same class; a
        // change of class looks them up again.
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
        // Stays empty for a missing or null member, which is kept distinct from a stored empty
        // string.
        std::optional<std::string_view> json;
        if (jsonMember_ && values[*jsonMember_].kind != NrbfValue::Kind::Null) {
            const NrbfObject* text = document_.ObjectOf(values[*jsonMember_]);
            if (text == nullptr || text->kind != NrbfObject::Kind::String) {
                return "a container's json is not a string";
            }
            json = text->text;
        }
        // Advances only after the checks above pass, so it is both the next position and the count
        // read.
        save.LoadContainerAt(loaded_++, hash, json);
        return std::nullopt;
    }

    const NrbfDocument& document_;
    size_t loaded_ = 0;
    uint32_t cachedClass_ = std::numeric_limits<uint32_t>::max();
    std::optional<uint32_t> hashMember_;
    std::optional<uint32_t> jsonMember_;
};

}  // namespace

std::optional<std::string> SaveFileDecoder::Decode(std::string_view bytes, GlobalSave& save) {
    // Needed before reading, because a member missing from the file leaves its field untouched and
    // a reused record would keep the previous file's time.
    save.ResetStoredValues();
    if (!reader_.Parse(bytes)) {
        save.KeepContainers(0);
        return reader_.Error();
    }
    RecordReader record(reader_.Document());
    std::optional<std::string> error = record.Read(save);
    // With 10 old containers and 7 read, the last 3 go; after an error even those already
    // overwritten go.
    save.KeepContainers(error ? 0 : record.Loaded());
    // Read may have set the times before it failed on a later member.
    if (error) save.ResetStoredValues();
    return error;
}

}  // namespace Virelo
