// A gun-like squad member with one animator: shots and hits play its "Impact" trigger, and it vanishes
// at once when it dies.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/animator.h"
#include "gameplay/characters/character_behavior.h"

namespace Virelo {

class GunCharacterBehavior : public CharacterBehavior {
    ENGINE_COMPONENT(GunCharacterBehavior, "Virelo.GunCharacterBehavior")
public:
    Engine::Ref<Engine::Animator> animator;

protected:
    void OnShot() override { PlayImpact(); }
    void OnHit() override { PlayImpact(); }

private:
    void PlayImpact() {
        if (Engine::Animator* a = animator.Get()) a->SetTrigger("Impact");
    }
};

}  // namespace Virelo
