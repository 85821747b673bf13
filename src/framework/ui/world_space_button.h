// A UI button placed in the 3D world, picked by a ray from the main camera through its box collider rather
// than by the UI raycast. While enabled it is registered with WorldSpaceRaycaster, which presses it.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/render/ray.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"

namespace Virelo {

class WorldSpaceButton final : public Engine::Component {
    ENGINE_COMPONENT(WorldSpaceButton, "Virelo.WorldSpaceButton")
public:
    // How far along the ray the collider may be hit.
    static constexpr float kRaycastDistance = 100.0f;

    bool IsInitialised() const { return isInitialised_; }
    void SetIsInitialised(bool value) { isInitialised_ = value; }
    Engine::Button* button() const { return button_.Get(); }
    Engine::BoxCollider* boxCollider() const { return boxCollider_.Get(); }

    // Keeps the button and the box collider of its object.
    void Init();
    // Whether the ray enters the box collider within kRaycastDistance; false without a live collider.
    bool Raycast(const Engine::Ray& ray) const;
    // A simulated click on the button.
    void Click();
    // The button's pointer-down handling.
    void PointerDown(Engine::PointerEventData& data);
    // The button's pointer-up, then its click handling.
    void PointerUpClick(Engine::PointerEventData& data);
    void AddListener(std::function<void()> action);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureInitialised();

    Engine::Ref<Engine::Button> button_;
    Engine::Ref<Engine::BoxCollider> boxCollider_;
    bool isInitialised_ = false;
};

}  // namespace Virelo
