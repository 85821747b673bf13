// Base of every component that draws in the world. While live it is listed in the RenderWorld, and each
// frame it appends what it shows to the RenderFrame (Emit).
//
// Materials: sharedMaterial() is the one the renderer was given, possibly shown by many renderers.
// material() gives the renderer its own copy on the first call (the shared one stays as it was, and
// stays shared by the others), so writing to it changes this renderer only: one character's hit flash
// does not light the whole squad. From then on sharedMaterial() also returns that own copy.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace Engine {

struct RenderFrame;

class Renderer : public Component {
    ENGINE_COMPONENT(Renderer, "Engine.Renderer")
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // Replaces the material (and drops an own copy made earlier).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one (or a new white one) on the first call.
    Material* material();
    bool HasOwnMaterial() const { return ownsMaterial_; }

    // Copies the renderer's property block into the given one (emptied when the renderer has none).
    void GetPropertyBlock(MaterialPropertyBlock& into) const { into = propertyBlock_; }
    // Replaces the renderer's block by a copy of the given one; an empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

    // Appends this frame's drawing. Called only while live.
    virtual void Emit(RenderFrame& frame) = 0;

    // Listed for drawing while enabled; kinds that act on enabling add to it through the hooks below.
    void OnEnable() final;
    void OnDisable() final;

protected:
    virtual void OnRendererEnabled() {}
    virtual void OnRendererDisabled() {}
    // The property block's "_Color" when set, else the material's, or white without a material.
    Color MaterialColor() const;
    // The property block's "_EmissionColor" when set, else the material's, or clear.
    Color MaterialEmission() const;

private:
    friend class RenderWorld;
    std::shared_ptr<Material> material_;
    MaterialPropertyBlock propertyBlock_;
    bool ownsMaterial_ = false;
    int registryIndex_ = -1;
};

}  // namespace Engine
