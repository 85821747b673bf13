// The tolerant JSON reading and the compact writing every account record shares. A missing or null key
// leaves the field at its default and unknown keys are ignored, but a value of the wrong type fails the
// read, so a record is either read whole or not at all; nothing throws to callers.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Virelo {

class JsonFields {
public:
    // Compact; text that is not valid UTF-8 is written with replacement characters instead of throwing.
    static std::string Dump(const nlohmann::ordered_json& json);
    // Parsed without exceptions; none for anything but a JSON object.
    static std::optional<nlohmann::json> ParseObject(std::string_view body);

    static bool ReadText(const nlohmann::json& object, const char* key, std::string& field);
    static bool ReadBool(const nlohmann::json& object, const char* key, bool& field);
    // A whole number within int's range.
    static bool ReadInt(const nlohmann::json& object, const char* key, int& field);
    // Any JSON number within float's range.
    static bool ReadFloat(const nlohmann::json& object, const char* key, float& field);
    // An object under the key: `inner` is null when the key is missing or null; anything else fails.
    static bool ReadObject(const nlohmann::json& object, const char* key, const nlohmann::json*& inner);
    // The raw body holds the key in double quotes. A field is applied only when the server sent it, which
    // a parsed record (holding defaults for missing keys) cannot tell.
    static bool HasKey(std::string_view body, std::string_view key);

    // The backend's answer envelope {status, message, data}: `readData` reads the data object when one is
    // there and answers none when it does not read, which fails the whole record. Record has `status`,
    // `message` and an optional `data`.
    template <typename Record, typename ReadData>
    static std::optional<Record> ParseEnvelope(std::string_view body, ReadData readData) {
        const std::optional<nlohmann::json> object = ParseObject(body);
        if (!object) return std::nullopt;
        Record record;
        const nlohmann::json* data = nullptr;
        if (!ReadBool(*object, "status", record.status) || !ReadText(*object, "message", record.message) ||
            !ReadObject(*object, "data", data))
            return std::nullopt;
        if (data != nullptr) {
            record.data = readData(*data);
            if (!record.data) return std::nullopt;
        }
        return record;
    }
};

}  // namespace Virelo
