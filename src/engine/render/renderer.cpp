/*
 * Ties a component's enabling to its place in the RenderWorld and settles its colours, with the
 * property block winning over the material.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_world.h"

namespace Engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Makes the next material() call copy the new material instead of handing out the shared one
    // for writing.
    ownsMaterial_ = false;
}

Material* Renderer::material() {
    if (ownsMaterial_) return material_.get();
    // Dropping the old pointer only releases this renderer's share.
    material_ = material_ != nullptr ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
    return material_.get();
}

void Renderer::OnEnable() {
    RenderWorld::Instance().Add(this);
    OnRendererEnabled();
}

void Renderer::OnDisable() {
    RenderWorld::Instance().Remove(this);
    OnRendererDisabled();
}

Color Renderer::MaterialColor() const {
    if (propertyBlock_.HasColor(Material::kMainColor)) return propertyBlock_.GetColor(Material::kMainColor);
    if (material_ == nullptr) return Color::White;
    return material_->color();
}

Color Renderer::MaterialEmission() const {
    if (propertyBlock_.HasColor(Material::kEmissionColor))
        return propertyBlock_.GetColor(Material::kEmissionColor);
    // A material with no emission colour counts as clear, which adds nothing to the shaded colour.
    if (material_ == nullptr || !material_->HasColor(Material::kEmissionColor)) return Color::Clear;
    return material_->GetColor(Material::kEmissionColor);
}

}  // namespace Engine
