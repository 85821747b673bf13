/*
 * Turns a map of preferences into JSON text and back. Encoding wraps each value in a one-member
 * object naming its type, under a format number. Decoding checks the document from the outside in,
 * first the syntax, then the format number, then the "values" object and its entries, and gives up
 * at the first mismatch. The helpers report failure by returning false, and Decode turns that into
 * a reason. The two directions must stay in step: a type name or float spelling changed on one
 * side needs the same change on the other.
 */
#include "engine/platform/preferences_json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr int kFormat = 1;

// JSON has no literal for these values and the library would dump them as null, which DecodeFloat
// refuses. A finite float widens to double exactly, so narrowing it on load restores the same
// bits.
nlohmann::json EncodeFloat(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

nlohmann::json EncodeValue(const PreferenceValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return {{"int", *number}};
    if (const auto* number = std::get_if<float>(&value)) return {{"float", EncodeFloat(*number)}};
    return {{"string", std::get<std::string>(value)}};
}

// Leaves `out` untouched on failure. A whole number is accepted too, so {"float": 2} loads as 2.0.
bool DecodeFloat(const nlohmann::json& json, float& out) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "nan")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (text == "inf")
            out = std::numeric_limits<float>::infinity();
        else if (text == "-inf")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    if (!json.is_number()) return false;
    const double wide = json.get<double>();
    // Narrowing a double outside the float range is undefined; such a file was not written by us.
    if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(wide);
    return true;
}

bool DecodeValue(const nlohmann::json& json, PreferenceValue& out) {
    // Having exactly one member is what makes begin() below valid and the type unambiguous.
    if (!json.is_object() || json.size() != 1) return false;
    const auto member = json.begin();
    const std::string& type = member.key();
    const nlohmann::json& payload = member.value();
    if (type == "int") {
        if (!payload.is_number_integer()) return false;
        // The parser stores non-negative integers as unsigned. Reading 18446744073709551615 as
        // int64_t would wrap to -1 and pass the range check, so this case is compared unsigned.
        if (payload.is_number_unsigned()) {
            const auto value = payload.get<uint64_t>();
            if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(value);
            return true;
        }
        const auto value = payload.get<int64_t>();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(value);
        return true;
    }
    if (type == "float") {
        float value = 0.0f;
        if (!DecodeFloat(payload, value)) return false;
        out = value;
        return true;
    }
    if (type == "string") {
        if (!payload.is_string()) return false;
        out = payload.get<std::string>();
        return true;
    }
    return false;
}

PreferencesJson::Decoded Failure(std::string error) {
    PreferencesJson::Decoded decoded;
    decoded.error = std::move(error);
    return decoded;
}

}  // namespace

std::string PreferencesJson::Encode(const std::map<std::string, PreferenceValue>& values) {
    // Starting as an object matters for an empty map: a default json value would be written as
    // null, and Decode would refuse the file.
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values)
        entries[key] = EncodeValue(value);
    const nlohmann::json document = {{"format", kFormat}, {"values", std::move(entries)}};
    return document.dump(2) + "\n";
}

PreferencesJson::Decoded PreferencesJson::Decode(std::string_view text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return Failure("not valid JSON (truncated or corrupted)");
    if (!document.is_object()) return Failure("the top level is not an object");
    const auto format = document.find("format");
    if (format == document.end() || !format->is_number_integer() || format->get<int64_t>() != kFormat) {
        return Failure("unknown or missing format number");
    }
    const auto entries = document.find("values");
    if (entries == document.end() || !entries->is_object()) return Failure("missing \"values\" object");

    Decoded decoded;
    for (const auto& [key, json] : entries->items()) {
        PreferenceValue value;
        if (!DecodeValue(json, value))
            return Failure(fmt::format("the value of key \"{}\" is malformed", key));
        // Entries gathered before a malformed one are never returned, because Failure builds a
        // fresh result with an empty map.
        decoded.values.emplace(key, std::move(value));
    }
    decoded.ok = true;
    return decoded;
}

}  // namespace Engine
