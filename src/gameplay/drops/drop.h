// The drops of a game scene (static): the pickup providers, searched in registration order, and the
// falling animations by style. Spawn takes a pickup from the provider of the drop's type and throws it
// onto a random spot around the place of death, where it falls.
//
// A spawn that lacks a provider, an animation, an object or a pickup on that object logs it and returns
// null, which the pool shortcuts pass through, so callers chain on it safely.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "gameplay/content/dropable_item_settings.h"
#include "gameplay/drops/drop_data.h"
#include "gameplay/drops/i_drop_item.h"

namespace Engine {
class GameObject;
}

namespace Virelo {

class Drop {
public:
    static constexpr float kLandingMinFactor = 0.9f;
    static constexpr float kLandingMaxFactor = 1.2f;
    static constexpr float kLandingLift = 0.1f;
    static constexpr float kStartJitter = 0.05f;

    // Registers a provider per custom item, in order, then the currency provider. A second Init releases
    // the providers of the first, so pools are never registered twice.
    static void Init(const DropableItemSettings& settings);
    static void Unload();
    // Appends the provider, then initialises it.
    static void Register(std::unique_ptr<IDropItem> provider);

    static IDropItem* GetProvider(DropableItemType type);
    static const DropableItemSettings::DropAnimation* GetAnimation(DropFallingStyle style);

    static Engine::GameObject* Spawn(const DropData& data, const glm::vec3& position,
                                     const glm::vec3& eulerAngles, DropFallingStyle style, float collectDelay,
                                     bool flag = false);

    static const std::vector<std::unique_ptr<IDropItem>>& Providers();
    static void ResetStatics();
};

}  // namespace Virelo
