// Settings for a whole subtree: alpha multiplies down the tree, interactable and blocksRaycasts are and-ed
// down. A group that is not interactable disables the controls under it but still takes the pointer (so
// clicks do not fall through to what lies behind); only blocksRaycasts off lets the pointer through.
#pragma once

#include "engine/core/component.h"

namespace Engine {

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup, "Engine.CanvasGroup")
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when this object or any ancestor has a live group that is not interactable.
    static bool AllowsInteraction(const GameObject* object);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine
