// A pickup on the road: it is given its data, falls onto its landing spot, and pays out once when a
// character picks it up.
#pragma once

#include <glm/vec3.hpp>

#include "engine/math/animation_curve.h"
#include "gameplay/drops/drop_data.h"

namespace Engine {
class GameObject;
}

namespace Virelo {

class CharacterBehavior;

class IDropableItem {
public:
    virtual ~IDropableItem() = default;

    virtual void Init(const DropData& data, float collectDelay, bool flag) = 0;
    virtual void Fall(const glm::vec3& target, const Engine::AnimationCurve& horizontalCurve,
                      const Engine::AnimationCurve& verticalCurve, float time) = 0;
    // Once only; a second pickup of the same item does nothing.
    virtual void Pickup(CharacterBehavior& character, bool animated) = 0;
    virtual void EnableCollect() = 0;
    virtual bool CanPickUp(const CharacterBehavior& character) const = 0;

    virtual const DropData& Data() const = 0;
    virtual bool IsPicked() const = 0;
    virtual Engine::GameObject* Object() const = 0;
    int Amount() const { return Data().amount; }
    DropableItemType DropType() const { return Data().dropType; }
};

}  // namespace Virelo
