// A save object's JSON text, from the fields it declares (save_field.h, save_value.h).
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "framework/save/compact_json.h"
#include "framework/save/save_value.h"

namespace Virelo::SaveJson {

template <HasSaveFields T>
std::string Write(const T& object) {
    return CompactJson::Dump(SaveValue<T>::Write(object));
}

// Fills `object` from `text`; fields that are missing or cannot be read keep their values. Returns the
// first problem, or nothing when every stored field was read.
template <HasSaveFields T>
std::optional<std::string> Read(std::string_view text, T& object) {
    nlohmann::json tree;
    try {
        tree = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return std::string(error.what());
    }
    SaveReadProblem problem;
    if (SaveValue<T>::Read(tree, object, problem)) return std::nullopt;
    return problem.Describe();
}

}  // namespace Virelo::SaveJson
