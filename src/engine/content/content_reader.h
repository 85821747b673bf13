// Walks a parsed JSON document while carrying the file name and the JSON pointer of the current node, so
// that every fault found while reading content raises a ContentError that says exactly where it is.
//
//   ContentReader level = ContentLibrary::Read("levels/level_3.json");
//   for (ContentReader gate : level.Child("gates")) total += gate.Get<float>("value");
//
// Get<T> reads bool, std::string, any integer type (range-checked against T, never wrapped; whole floats
// like 3.0 are accepted), float and double, glm::vec2 / glm::vec3 from [x, y(, z)] or {"x":.., "y":..(,
// "z":..)}, and Color from "#RRGGBB(AA)" or [r, g, b(, a)]. A reader refers to the document; it must not
// outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/math/color.h"

namespace Engine {

class ContentReader {
public:
    ContentReader(const nlohmann::json& node, std::string file, std::string jsonPath = "");

    const nlohmann::json& Json() const { return *node_; }
    const std::string& File() const { return file_; }
    const std::string& JsonPath() const { return jsonPath_; }

    // True when this node is an object holding key (even if its value is null).
    bool Has(std::string_view key) const;
    // The member named key; this node must be an object and the key must exist.
    ContentReader Child(std::string_view key) const;
    // The element at index; this node must be an array long enough.
    ContentReader At(size_t index) const;
    // Element count; this node must be an array.
    size_t Size() const;
    // Member names, sorted (objects are kept as sorted maps); this node must be an object.
    std::vector<std::string> Keys() const;

    template <typename T>
    T Get() const;
    template <typename T>
    T Get(std::string_view key) const {
        return Child(key).Get<T>();
    }
    // The fallback when key is absent or null; a present value of the wrong type is still an error.
    template <typename T>
    T GetOr(std::string_view key, T fallback) const {
        if (!HasValue(key)) return fallback;
        return Get<T>(key);
    }

    // So that GetOr("name", "fallback") reads a std::string.
    std::string GetOr(std::string_view key, const char* fallback) const {
        return GetOr<std::string>(key, std::string(fallback));
    }

    // For checks the reader cannot know about ("must be positive"): throws with this node's location.
    [[noreturn]] void Fail(std::string_view detail) const;

    class Iterator {
    public:
        Iterator(const ContentReader* array, size_t index) : array_(array), index_(index) {}
        ContentReader operator*() const { return array_->At(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const ContentReader* array_;
        size_t index_;
    };
    // Range-for over an array's elements; iterating a non-array is an error.
    Iterator begin() const;
    Iterator end() const;

private:
    // This node must be an object; true when key is present and not null.
    bool HasValue(std::string_view key) const;
    void RequireObject() const;
    void RequireArray() const;
    [[noreturn]] void FailType(std::string_view expected) const;

    bool ReadBool() const;
    std::string ReadString() const;
    double ReadDouble() const;
    float ReadFloat() const;
    int64_t ReadSigned(int64_t min, int64_t max) const;
    uint64_t ReadUnsigned(uint64_t max) const;
    glm::vec2 ReadVec2() const;
    glm::vec3 ReadVec3() const;
    Color ReadColor() const;

    const nlohmann::json* node_;
    std::string file_;
    std::string jsonPath_;
};

template <typename T>
T ContentReader::Get() const {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadBool();
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return static_cast<T>(ReadSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(ReadUnsigned(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        return ReadDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString();
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return ReadVec2();
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return ReadVec3();
    } else if constexpr (std::is_same_v<T, Color>) {
        return ReadColor();
    } else {
        static_assert(!sizeof(T), "ContentReader cannot read this type");
    }
}

}  // namespace Engine
