/*
 * Keeps enabled keywords and disabled passes as short lists without duplicates, while the main
 * colour goes into the named properties of the base class.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace Engine {

Material::Material(std::string name, Color color) : name_(std::move(name)) {
    SetColor(kMainColor, color);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Enabling is not counted: one DisableKeyword undoes any number of enables.
    if (IsKeywordEnabled(keyword)) return;
    keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::SetShaderPassEnabled(std::string_view pass, bool enabled) {
    if (enabled) {
        std::erase(disabledPasses_, pass);
        return;
    }
    if (!GetShaderPassEnabled(pass)) return;
    disabledPasses_.emplace_back(pass);
}

bool Material::GetShaderPassEnabled(std::string_view pass) const {
    // Only disabled names are stored, so a pass never mentioned counts as enabled.
    return std::find(disabledPasses_.begin(), disabledPasses_.end(), pass) == disabledPasses_.end();
}

}  // namespace Engine
