// A gate that gives characters of one kind (at least one) or swaps the squad gun. Its look and its gift
// need the record its explicitId names: a gate whose id names no record logs an error and gives nothing
// when taken.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/gates/gate_behavior.h"

namespace Virelo {

class SpecificGateBehavior : public GateBehavior {
    ENGINE_COMPONENT(SpecificGateBehavior, "Virelo.SpecificGateBehavior")
public:
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Text> displayNameText;

    void Apply(PlayerBehavior& squad) override;
    // Each made as the level objects make a character; false (logged) when none could be made.
    bool GiveCharacters(PlayerBehavior& squad);
    bool GiveWeapon(PlayerBehavior& squad);

protected:
    void SetUp() override;
};

}  // namespace Virelo
