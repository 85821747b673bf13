// A person in the squad. Its death plays the dying state and stops its fire; the body stays where it
// stood, collider on but out of play (IsRemoved), and is disposed of 3 s later.
#pragma once

#include "engine/core/ref.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/characters/character_graphics_behavior.h"

namespace Virelo {

class HumanoidCharacterBehavior : public CharacterBehavior {
    ENGINE_COMPONENT(HumanoidCharacterBehavior, "Virelo.HumanoidCharacterBehavior")
public:
    static constexpr float kBodyStays = 3.0f;

    Engine::Ref<CharacterGraphicsBehavior> characterGraphicsBehavior;

    void Init(Engine::Transform* slot, float health) override;
    void EquipGun() override;
    void SetMovingLook() override;
    void SetIdleLook() override;
    void Die() override;
    void Dispose() override;

protected:
    void OnShot() override;
    void OnHit() override;

private:
    TweenCaseHandle pendingDestruction_;
};

}  // namespace Virelo
