// Validation walks the document once, building each JSON pointer as it goes; the first problem throws.
// Unknown keys are errors too: a misspelt "ignoredCollision" would otherwise silently change nothing.
#include "engine/physics/physics_settings.h"

#include "engine/content/json_pointer.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {
namespace {

// The root's pointer is the empty string, shown as "/". This never returns, so the code after a
// failed check can read the value as already validated.
[[noreturn]] void Fail(const std::string& path, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", path.empty() ? "/" : path, problem));
}

// Callers check first that the value is an object: items() on an array yields its indices as keys,
// which would be reported as unknown.
void RejectUnknownKeys(const nlohmann::json& object, const std::string& path,
                       std::initializer_list<std::string_view> known) {
    for (const auto& item : object.items()) {
        bool found = false;
        for (const std::string_view key : known)
            found = found || item.key() == key;
        if (!found) Fail(path + "/" + JsonPointerToken(item.key()), "unknown key");
    }
}

// Both integer forms are accepted, because parsed non-negative numbers are unsigned while values
// built in code may be signed. Floats such as 3.0 are refused. Comparing at 64 bits, before any
// narrowing to int, keeps 4294967297 from passing as layer 1.
bool IsLayerNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() < PhysicsSettings::kLayerCount;
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        return number >= 0 && number < PhysicsSettings::kLayerCount;
    }
    return false;
}

// Entries may come in any order and leave gaps, but an index and a name may each be used only
// once.
void ReadLayers(const nlohmann::json& layers, PhysicsSettings& settings) {
    if (!layers.is_array()) Fail("/layers", "expected an array");
    for (size_t i = 0; i < layers.size(); ++i) {
        const nlohmann::json& entry = layers[i];
        const std::string path = fmt::format("/layers/{}", i);
        if (!entry.is_object()) Fail(path, "expected an object");
        RejectUnknownKeys(entry, path, {"index", "name"});
        if (!entry.contains("index") || !IsLayerNumber(entry["index"]))
            Fail(path + "/index", "expected 0..31");
        const int index = entry["index"].get<int>();
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
            Fail(path + "/name", "expected a non-empty string");
        const auto name = entry["name"].get<std::string>();
        auto& slot = settings.layerNames[static_cast<size_t>(index)];
        if (!slot.empty())
            Fail(path + "/index", fmt::format("layer {} is already named \"{}\"", index, slot));
        // This has to run before the slot is filled, or the name would find itself. With two equal
        // names, a lookup would only ever reach the lower layer.
        if (settings.LayerNamed(name) >= 0)
            Fail(path + "/name", fmt::format("duplicate layer name \"{}\"", name));
        slot = name;
    }
}

// A name must be one that ReadLayers has stored; a number only has to be in range, so an unnamed
// layer can be paired too.
int ReadPairMember(const nlohmann::json& value, const std::string& path, const PhysicsSettings& settings) {
    if (value.is_string()) {
        const int layer = settings.LayerNamed(value.get<std::string>());
        if (layer < 0) Fail(path, fmt::format("unknown layer \"{}\"", value.get<std::string>()));
        return layer;
    }
    if (!IsLayerNumber(value)) Fail(path, "expected 0..31 or a layer name");
    return value.get<int>();
}

// A layer may be paired with itself, and a repeated pair is kept, since ignoring it twice has the
// same effect as once.
void ReadIgnoredPairs(const nlohmann::json& pairs, PhysicsSettings& settings) {
    if (!pairs.is_array()) Fail("/ignoredCollisions", "expected an array");
    for (size_t i = 0; i < pairs.size(); ++i) {
        const std::string path = fmt::format("/ignoredCollisions/{}", i);
        if (!pairs[i].is_array() || pairs[i].size() != 2) Fail(path, "expected a pair of layers");
        const int a = ReadPairMember(pairs[i][0], path + "/0", settings);
        const int b = ReadPairMember(pairs[i][1], path + "/1", settings);
        settings.ignoredPairs.emplace_back(a, b);
    }
}

glm::vec3 ReadGravity(const nlohmann::json& gravity) {
    if (!gravity.is_array() || gravity.size() != 3) Fail("/gravity", "expected [x, y, z]");
    glm::vec3 value;
    for (size_t i = 0; i < 3; ++i) {
        // The type is tested first because get<double>() on a string would throw the JSON
        // library's own error, without this path.
        if (!gravity[i].is_number() || !std::isfinite(gravity[i].get<double>()))
            Fail(fmt::format("/gravity/{}", i), "expected a finite number");
        value[static_cast<int>(i)] = gravity[i].get<float>();
    }
    return value;
}

}  // namespace

// Layer 3 and layers 6 to 31 stay unnamed; the pairs and gravity keep their member initialisers.
PhysicsSettings PhysicsSettings::Defaults() {
    PhysicsSettings settings;
    settings.layerNames[0] = "Default";
    settings.layerNames[1] = "TransparentFX";
    settings.layerNames[2] = "Ignore Raycast";
    settings.layerNames[4] = "Water";
    settings.layerNames[5] = "UI";
    return settings;
}

// Starts from blank settings rather than Defaults(), so a built-in name exists only if the
// document lists it. Layers are read before the ignored pairs, whose names are looked up among
// them.
PhysicsSettings PhysicsSettings::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) Fail("", "expected an object");
    RejectUnknownKeys(json, "", {"layers", "ignoredCollisions", "gravity"});
    if (!json.contains("layers")) Fail("/layers", "missing");
    PhysicsSettings settings;
    ReadLayers(json["layers"], settings);
    if (json.contains("ignoredCollisions")) ReadIgnoredPairs(json["ignoredCollisions"], settings);
    if (json.contains("gravity")) settings.gravity = ReadGravity(json["gravity"]);
    return settings;
}

int PhysicsSettings::LayerNamed(std::string_view name) const {
    // Unnamed slots hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (layerNames[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

}  // namespace Engine
