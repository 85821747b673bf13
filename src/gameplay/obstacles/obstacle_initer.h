// Lets an obstacle placed inside an authored model (a bonus stage) build its own record: when its object
// starts, the ObstacleBehavior beside it is initialised from these fields, with one drop, at the place the
// model has put it by then.
#pragma once

#include "engine/core/component.h"
#include "framework/currency/currency_type.h"
#include "gameplay/content/content_enums.h"

namespace Virelo {

class ObstacleIniter : public Engine::Component {
    ENGINE_COMPONENT(ObstacleIniter, "Virelo.ObstacleIniter")
public:
    int health = 1;
    float boosterHeight = 0.0f;
    DropableItemType dropType = DropableItemType::None;
    CurrencyType dropCurrencyType = CurrencyType::RewardPoints;
    float dropAmount = 0.0f;

    void Start() override;
};

}  // namespace Virelo
