#include "framework/ui/world_space_raycaster.h"

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/startup_stages.h"
#include "engine/render/camera.h"
#include "framework/ui/world_space_button.h"

namespace Virelo {
namespace {

using ButtonRef = Engine::Ref<WorldSpaceButton>;

struct RaycasterState {
    std::vector<ButtonRef> buttons;
    ButtonRef pressed;
};

RaycasterState& State() {
    static RaycasterState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "WorldSpaceRaycaster.ResetStatics",
                                                   [] { WorldSpaceRaycaster::ResetStatics(); });

// The hit button nearest the camera, or null.
WorldSpaceButton* Pick(glm::vec2 screenPoint) {
    const std::vector<ButtonRef>& buttons = State().buttons;
    if (buttons.empty()) return nullptr;
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return nullptr;
    const Engine::Ray ray = camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
    const glm::vec3 eye = camera->transform()->position();
    WorldSpaceButton* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const ButtonRef& ref : buttons) {
        WorldSpaceButton* button = ref.Get();
        if (button == nullptr || !button->Raycast(ray)) continue;
        const float distance = glm::distance(button->transform()->position(), eye);
        // Strictly nearer, so the first of equals keeps the press.
        if (nearest != nullptr && !(distance < nearestDistance)) continue;
        nearest = button;
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace

void WorldSpaceRaycaster::Register(WorldSpaceButton* button) {
    if (button == nullptr) return;
    std::vector<ButtonRef>& buttons = State().buttons;
    std::erase_if(buttons, [](const ButtonRef& ref) { return ref.IsNull(); });
    const ButtonRef ref(button);
    if (std::find(buttons.begin(), buttons.end(), ref) == buttons.end()) buttons.push_back(ref);
}

void WorldSpaceRaycaster::Unregister(WorldSpaceButton* button) {
    const ButtonRef ref(button);
    std::erase_if(State().buttons, [&](const ButtonRef& entry) { return entry == ref || entry.IsNull(); });
}

bool WorldSpaceRaycaster::RaycastClick(glm::vec2 screenPoint) {
    WorldSpaceButton* button = Pick(screenPoint);
    if (button == nullptr) return false;
    State().pressed = button;
    button->Click();
    return true;
}

bool WorldSpaceRaycaster::PointerDown(Engine::PointerEventData& data) {
    WorldSpaceButton* button = Pick(data.position);
    if (button == nullptr) return false;
    State().pressed = button;
    button->PointerDown(data);
    return true;
}

void WorldSpaceRaycaster::PointerUp(Engine::PointerEventData& data) {
    RaycasterState& state = State();
    const ButtonRef pressed = state.pressed;
    state.pressed = nullptr;
    if (WorldSpaceButton* button = pressed.Get()) button->PointerUpClick(data);
}

WorldSpaceButton* WorldSpaceRaycaster::PressedButton() {
    return State().pressed.Get();
}

const std::vector<Engine::Ref<WorldSpaceButton>>& WorldSpaceRaycaster::Buttons() {
    return State().buttons;
}

void WorldSpaceRaycaster::ResetStatics() {
    State() = RaycasterState{};
}

}  // namespace Virelo
