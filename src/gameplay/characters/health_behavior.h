// Current and maximum health of a character or an enemy, with the bar that shows them. HealthChanges
// (health_changes.h) is the only writer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "gameplay/characters/healthbar_behaviour.h"
#include "gameplay/characters/i_health.h"

namespace Virelo {

class HealthBehavior : public Engine::Component, public IHealth {
    ENGINE_COMPONENT(HealthBehavior, "Virelo.HealthBehavior")
public:
    Engine::Ref<HealthbarBehaviour> healthbar;

    float CurrentHealth() const override { return current_; }
    float MaxHealth() const override { return max_; }
    bool IsDead() const { return current_ <= 0.0f; }

    bool ShowBarOnDamage() const { return showBarOnDamage_; }
    void SetShowBarOnDamage(bool value) { showBarOnDamage_ = value; }
    bool HideBarWhenFull() const { return hideBarWhenFull_; }
    void SetHideBarWhenFull(bool value) { hideBarWhenFull_ = value; }

    void Update() override;

private:
    friend class HealthChanges;
    float current_ = 0.0f;
    float max_ = 0.0f;
    bool showBarOnDamage_ = false;
    bool hideBarWhenFull_ = false;
};

}  // namespace Virelo
