// Every read checks the node's JSON type (and range, for integers and floats) and reports faults through
// Fail, which pairs the file with the JSON pointer built up by Child and At (keys escaped per RFC 6901).
#include "engine/content/content_reader.h"

#include "engine/content/json_pointer.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr size_t MaxQuotedLength = 40;
constexpr double TwoTo63 = 9223372036854775808.0;
constexpr double TwoTo64 = 18446744073709551616.0;

// How the found value reads in a message: scalars as written, long strings shortened, containers by kind.
std::string Describe(const nlohmann::json& node) {
    if (node.is_object()) return "an object";
    if (node.is_array()) return "an array";
    if (node.is_string()) {
        std::string text = node.get<std::string>();
        if (text.size() > MaxQuotedLength) text = text.substr(0, MaxQuotedLength - 3) + "...";
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return node.dump();
}

bool IsWhole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

}  // namespace

ContentReader::ContentReader(const nlohmann::json& node, std::string file, std::string jsonPath)
    : node_(&node), file_(std::move(file)), jsonPath_(std::move(jsonPath)) {}

bool ContentReader::Has(std::string_view key) const {
    if (!node_->is_object()) return false;
    return node_->contains(key);
}

ContentReader ContentReader::Child(std::string_view key) const {
    RequireObject();
    std::string path = jsonPath_ + "/" + JsonPointerToken(key);
    auto it = node_->find(key);
    if (it == node_->end()) throw ContentError::AtPath(file_, std::move(path), "missing required value");
    return ContentReader(*it, file_, std::move(path));
}

ContentReader ContentReader::At(size_t index) const {
    RequireArray();
    if (index >= node_->size()) {
        Fail(fmt::format("index {} is out of range (the array has {} elements)", index, node_->size()));
    }
    return ContentReader((*node_)[index], file_, fmt::format("{}/{}", jsonPath_, index));
}

size_t ContentReader::Size() const {
    RequireArray();
    return node_->size();
}

std::vector<std::string> ContentReader::Keys() const {
    RequireObject();
    std::vector<std::string> keys;
    keys.reserve(node_->size());
    for (const auto& item : node_->items())
        keys.push_back(item.key());
    return keys;
}

void ContentReader::Fail(std::string_view detail) const {
    throw ContentError::AtPath(file_, jsonPath_, std::string(detail));
}

ContentReader::Iterator ContentReader::begin() const {
    RequireArray();
    return Iterator(this, 0);
}

ContentReader::Iterator ContentReader::end() const {
    return Iterator(this, node_->is_array() ? node_->size() : 0);
}

bool ContentReader::HasValue(std::string_view key) const {
    RequireObject();
    auto it = node_->find(key);
    return it != node_->end() && !it->is_null();
}

void ContentReader::RequireObject() const {
    if (!node_->is_object()) FailType("an object");
}

void ContentReader::RequireArray() const {
    if (!node_->is_array()) FailType("an array");
}

void ContentReader::FailType(std::string_view expected) const {
    Fail(fmt::format("expected {}, found {}", expected, Describe(*node_)));
}

bool ContentReader::ReadBool() const {
    if (!node_->is_boolean()) FailType("a boolean");
    return node_->get<bool>();
}

std::string ContentReader::ReadString() const {
    if (!node_->is_string()) FailType("a string");
    return node_->get<std::string>();
}

double ContentReader::ReadDouble() const {
    if (!node_->is_number()) FailType("a number");
    return node_->get<double>();
}

float ContentReader::ReadFloat() const {
    double value = ReadDouble();
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail(fmt::format("{} is out of range for a float", Describe(*node_)));
    }
    return static_cast<float>(value);
}

int64_t ContentReader::ReadSigned(int64_t min, int64_t max) const {
    auto outOfRange = [&] { Fail(fmt::format("{} is out of range [{}, {}]", Describe(*node_), min, max)); };
    if (node_->is_number_unsigned()) {
        uint64_t value = node_->get<uint64_t>();
        if (value > static_cast<uint64_t>(max)) outOfRange();
        return static_cast<int64_t>(value);
    }
    if (node_->is_number_integer()) {
        int64_t value = node_->get<int64_t>();
        if (value < min || value > max) outOfRange();
        return value;
    }
    if (!node_->is_number_float() || !IsWhole(node_->get<double>())) FailType("an integer");
    double value = node_->get<double>();
    if (value < -TwoTo63 || value >= TwoTo63) outOfRange();
    int64_t whole = static_cast<int64_t>(value);
    if (whole < min || whole > max) outOfRange();
    return whole;
}

uint64_t ContentReader::ReadUnsigned(uint64_t max) const {
    auto outOfRange = [&] { Fail(fmt::format("{} is out of range [0, {}]", Describe(*node_), max)); };
    if (node_->is_number_unsigned()) {
        uint64_t value = node_->get<uint64_t>();
        if (value > max) outOfRange();
        return value;
    }
    if (node_->is_number_integer()) outOfRange();  // a signed JSON integer is always negative
    if (!node_->is_number_float() || !IsWhole(node_->get<double>())) FailType("an integer");
    double value = node_->get<double>();
    if (value < 0.0 || value >= TwoTo64) outOfRange();
    uint64_t whole = static_cast<uint64_t>(value);
    if (whole > max) outOfRange();
    return whole;
}

glm::vec2 ContentReader::ReadVec2() const {
    if (node_->is_array()) {
        if (node_->size() != 2)
            Fail(fmt::format("expected 2 numbers [x, y], found {} elements", node_->size()));
        return {At(0).ReadFloat(), At(1).ReadFloat()};
    }
    if (node_->is_object()) return {Child("x").ReadFloat(), Child("y").ReadFloat()};
    FailType("a vector [x, y] or {\"x\", \"y\"}");
}

glm::vec3 ContentReader::ReadVec3() const {
    if (node_->is_array()) {
        if (node_->size() != 3)
            Fail(fmt::format("expected 3 numbers [x, y, z], found {} elements", node_->size()));
        return {At(0).ReadFloat(), At(1).ReadFloat(), At(2).ReadFloat()};
    }
    if (node_->is_object()) return {Child("x").ReadFloat(), Child("y").ReadFloat(), Child("z").ReadFloat()};
    FailType("a vector [x, y, z] or {\"x\", \"y\", \"z\"}");
}

Color ContentReader::ReadColor() const {
    if (node_->is_string()) {
        std::optional<Color> color = Color::FromHex(node_->get<std::string>());
        if (!color) FailType("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return *color;
    }
    if (node_->is_array()) {
        size_t count = node_->size();
        if (count != 3 && count != 4)
            Fail(fmt::format("expected 3 or 4 numbers [r, g, b(, a)], found {} elements", count));
        return {At(0).ReadFloat(), At(1).ReadFloat(), At(2).ReadFloat(),
                count == 4 ? At(3).ReadFloat() : 1.0f};
    }
    FailType("a colour \"#RRGGBB(AA)\" or [r, g, b(, a)]");
}

}  // namespace Engine
