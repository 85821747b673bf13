// The pickups a destroyed obstacle or a dead enemy throws on the road: dropItemsCount drops of its drop
// type, each worth the record's dropItemValue cut toward zero. The value is saturated into the int range
// (NaN pays nothing), so an authored value out of range never turns into an undefined conversion.
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "gameplay/content/content_enums.h"

namespace Virelo {

class AbstractLevelDataWithDrop;
class IDropableItem;

class RoadDrops {
public:
    // Told of every drop that was made; a drop Drop::Spawn could not make is logged and skipped.
    using SpawnedCallback = std::function<void(IDropableItem&)>;

    // The whole-number amount of one drop.
    static int ItemAmount(float dropItemValue);
    // Nothing when the record drops None. Returns the number of drops made.
    static int Spawn(const AbstractLevelDataWithDrop& record, const glm::vec3& position,
                     DropFallingStyle style, const SpawnedCallback& onSpawned = nullptr);
};

}  // namespace Virelo
