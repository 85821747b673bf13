#include "engine/render/material.h"

#include <algorithm>

namespace Engine {
namespace {

template <typename T>
auto FindNamed(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}
template <typename T>
auto FindNamed(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}

template <typename T>
void SetNamed(std::vector<std::pair<std::string, T>>& list, std::string_view name, T value) {
    auto found = FindNamed(list, name);
    if (found != list.end()) {
        found->second = value;
        return;
    }
    list.emplace_back(std::string(name), value);
}

}  // namespace

Material::Material(std::string name, Color color) : name_(std::move(name)) {
    SetColor(kMainColor, color);
}

void Material::SetColor(std::string_view property, Color value) {
    SetNamed(colors_, property, value);
}

Color Material::GetColor(std::string_view property) const {
    auto found = FindNamed(colors_, property);
    return found == colors_.end() ? Color::Black : found->second;
}

bool Material::HasColor(std::string_view property) const {
    return FindNamed(colors_, property) != colors_.end();
}

void Material::SetFloat(std::string_view property, float value) {
    SetNamed(floats_, property, value);
}

float Material::GetFloat(std::string_view property) const {
    auto found = FindNamed(floats_, property);
    return found == floats_.end() ? 0.0f : found->second;
}

bool Material::HasFloat(std::string_view property) const {
    return FindNamed(floats_, property) != floats_.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (IsKeywordEnabled(keyword)) return;
    keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace Engine
