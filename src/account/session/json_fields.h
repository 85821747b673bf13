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
    // Any finite number, narrowed to float.
    static bool ReadFloat(const nlohmann::json& object, const char* key, float& field);
    // Points inner at the object under the key; null when the key is missing or null.
    static bool ReadObject(const nlohmann::json& object, const char* key, const nlohmann::json*& inner);
};

}  // namespace Virelo
