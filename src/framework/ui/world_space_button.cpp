#include "framework/ui/world_space_button.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/physics/shape_raycast.h"
#include "engine/physics/world_shape.h"
#include "framework/ui/ui_extensions.h"
#include "framework/ui/world_space_raycaster.h"

namespace Virelo {

void WorldSpaceButton::Init() {
    button_ = GetComponent<Engine::Button>();
    boxCollider_ = GetComponent<Engine::BoxCollider>();
    isInitialised_ = true;
}

void WorldSpaceButton::EnsureInitialised() {
    if (!isInitialised_) Init();
}

bool WorldSpaceButton::Raycast(const Engine::Ray& ray) const {
    const Engine::BoxCollider* collider = boxCollider_.Get();
    if (collider == nullptr || !collider->isActiveAndEnabled()) return false;
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f)) return false;
    const Engine::WorldShape shape =
        Engine::WorldShape::From(collider->localShape(), Engine::Pose::Of(*collider->transform()));
    return Engine::RaycastShape(shape, ray.origin, ray.direction / length, kRaycastDistance).has_value();
}

void WorldSpaceButton::Click() {
    UIExtensions::SimulateClick(button_.Get());
}

void WorldSpaceButton::PointerDown(Engine::PointerEventData& data) {
    if (Engine::Button* target = button_.Get()) target->OnPointerDown(data);
}

void WorldSpaceButton::PointerUpClick(Engine::PointerEventData& data) {
    Engine::Button* target = button_.Get();
    if (target == nullptr) return;
    target->OnPointerUp(data);
    target->OnPointerClick(data);
}

void WorldSpaceButton::AddListener(std::function<void()> action) {
    EnsureInitialised();
    Engine::Button* target = button_.Get();
    if (target == nullptr) {
        Engine::Debug::LogErrorf("[WorldSpaceButton] {} has no button to listen to", name());
        return;
    }
    target->onClick.AddListener(std::move(action));
}

void WorldSpaceButton::Awake() {
    EnsureInitialised();
}

void WorldSpaceButton::OnEnable() {
    WorldSpaceRaycaster::Register(this);
}

void WorldSpaceButton::OnDisable() {
    WorldSpaceRaycaster::Unregister(this);
}

}  // namespace Virelo
