// How each kind of stored field becomes JSON and back: bool, integers (64-bit exact), enums (as their
// number), float (shortest text, see compact_json.h), double, string, vectors of these, and records that
// declare SaveFields(). Reading is lenient where the format allows it and strict where it would change a
// value: a float field takes 1 or 1.0, an integer field takes 1.0 but not 1.5 or a number out of its range;
// unknown keys are ignored and missing ones keep their defaults. A field whose value has the wrong kind
// keeps its default too, and the first such problem is reported with its path.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/save/compact_json.h"
#include "framework/save/save_field.h"

namespace Virelo {

// The first thing that could not be read, as "path: what".
struct SaveReadProblem {
    std::string path;
    std::string message;

    bool Empty() const { return message.empty(); }
    void Set(std::string what) {
        if (message.empty()) message = std::move(what);
    }
    // Keeps the first problem: takes `inner`, found under `step` ("name" or "[3]"), only if none was set.
    void Take(const std::string& step, const SaveReadProblem& inner) {
        if (!message.empty()) return;
        message = inner.message;
        const bool innerIsField = !inner.path.empty() && inner.path.front() != '[';
        path = step + (innerIsField ? "." : "") + inner.path;
    }
    std::string Describe() const { return path.empty() ? message : path + ": " + message; }
};

template <typename T>
struct SaveValue;

template <>
struct SaveValue<bool> {
    static nlohmann::ordered_json Write(bool value) { return value; }
    static bool Read(const nlohmann::json& json, bool& value, SaveReadProblem& problem) {
        if (!json.is_boolean()) {
            problem.Set("expected true or false");
            return false;
        }
        value = json.get<bool>();
        return true;
    }
};

template <typename T>
requires std::integral<T> &&(!std::same_as<T, bool>)struct SaveValue<T> {
    static nlohmann::ordered_json Write(T value) { return value; }
    static bool Read(const nlohmann::json& json, T& value, SaveReadProblem& problem) {
        if (json.is_number_unsigned()) return Fits(json.get<uint64_t>(), value, problem);
        if (json.is_number_integer()) return Fits(json.get<int64_t>(), value, problem);
        if (json.is_number_float()) {
            const double number = json.get<double>();
            // 2^63 as a double: the first value past the 64-bit range.
            constexpr double kTwoTo63 = 9223372036854775808.0;
            if (std::trunc(number) != number || number < -kTwoTo63 || number >= kTwoTo63) {
                problem.Set("expected a whole number");
                return false;
            }
            return Fits(static_cast<int64_t>(number), value, problem);
        }
        problem.Set("expected a whole number");
        return false;
    }

private:
    template <typename Wide>
    static bool Fits(Wide number, T& value, SaveReadProblem& problem) {
        if (!std::in_range<T>(number)) {
            problem.Set("number out of range");
            return false;
        }
        value = static_cast<T>(number);
        return true;
    }
};

template <typename T>
requires std::is_enum_v<T>
struct SaveValue<T> {
    using Number = std::underlying_type_t<T>;
    static nlohmann::ordered_json Write(T value) {
        return SaveValue<Number>::Write(static_cast<Number>(value));
    }
    static bool Read(const nlohmann::json& json, T& value, SaveReadProblem& problem) {
        Number number{};
        if (!SaveValue<Number>::Read(json, number, problem)) return false;
        value = static_cast<T>(number);
        return true;
    }
};

template <>
struct SaveValue<float> {
    static nlohmann::ordered_json Write(float value) { return CompactJson::Float(value); }
    static bool Read(const nlohmann::json& json, float& value, SaveReadProblem& problem) {
        if (!json.is_number()) {
            problem.Set("expected a number");
            return false;
        }
        const double number = json.get<double>();
        if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
            problem.Set("number out of range");
            return false;
        }
        value = static_cast<float>(number);
        return true;
    }
};

template <>
struct SaveValue<double> {
    static nlohmann::ordered_json Write(double value) {
        if (!std::isfinite(value)) return nullptr;
        return value;
    }
    static bool Read(const nlohmann::json& json, double& value, SaveReadProblem& problem) {
        if (!json.is_number()) {
            problem.Set("expected a number");
            return false;
        }
        value = json.get<double>();
        return true;
    }
};

template <>
struct SaveValue<std::string> {
    static nlohmann::ordered_json Write(const std::string& value) { return value; }
    static bool Read(const nlohmann::json& json, std::string& value, SaveReadProblem& problem) {
        if (!json.is_string()) {
            problem.Set("expected a string");
            return false;
        }
        value = json.get<std::string>();
        return true;
    }
};

template <typename T>
struct SaveValue<std::vector<T>> {
    static nlohmann::ordered_json Write(const std::vector<T>& values) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const T& value : values)
            array.push_back(SaveValue<T>::Write(value));
        return array;
    }
    // All or nothing: a vector with one bad element keeps its default.
    static bool Read(const nlohmann::json& json, std::vector<T>& values, SaveReadProblem& problem) {
        if (!json.is_array()) {
            problem.Set("expected an array");
            return false;
        }
        std::vector<T> read(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            SaveReadProblem inner;
            if (!SaveValue<T>::Read(json[i], read[i], inner)) {
                problem.Take("[" + std::to_string(i) + "]", inner);
                return false;
            }
        }
        values = std::move(read);
        return true;
    }
};

template <typename T>
requires HasSaveFields<T>
struct SaveValue<T> {
    static nlohmann::ordered_json Write(const T& record) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        std::apply([&](const auto&... field) { (WriteField(record, field, object), ...); }, T::SaveFields());
        return object;
    }
    // Field by field: a bad field keeps its default and the others are still read.
    static bool Read(const nlohmann::json& json, T& record, SaveReadProblem& problem) {
        if (!json.is_object()) {
            problem.Set("expected an object");
            return false;
        }
        bool allRead = true;
        std::apply([&](const auto&... field) { ((allRead &= ReadField(json, record, field, problem)), ...); },
                   T::SaveFields());
        return allRead;
    }

private:
    template <typename Member>
    static void WriteField(const T& record, const SaveField<T, Member>& field,
                           nlohmann::ordered_json& object) {
        object[std::string(field.name)] = SaveValue<Member>::Write(record.*field.member);
    }

    template <typename Member>
    static bool ReadField(const nlohmann::json& json, T& record, const SaveField<T, Member>& field,
                          SaveReadProblem& problem) {
        const auto found = json.find(field.name);
        if (found == json.end()) return true;
        Member value = record.*field.member;
        SaveReadProblem inner;
        if (!SaveValue<Member>::Read(*found, value, inner)) {
            problem.Take(std::string(field.name), inner);
            return false;
        }
        record.*field.member = std::move(value);
        return true;
    }
};

}  // namespace Virelo
