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
};

}  // namespace Virelo
