// What a bullet or a character hits on the road: obstacles, gates and enemies.
#pragma once

#include <glm/vec3.hpp>

namespace Virelo {

class CharacterBehavior;

class ITargetable {
public:
    virtual ~ITargetable() = default;
    // multiplier: the firing gun's damageMultiplier (1 for a character's body).
    virtual void TakeHit(float damage, const glm::vec3& hitPoint, float multiplier) = 0;
};

// An obstacle a character can run into: it compares health with the character and is rammed or hurt.
class IObstacleTarget : public ITargetable {
public:
    virtual float CurrentHealth() const = 0;
    // Damage with no character behind it.
    virtual void TakeDamage(float amount) = 0;
    // Destroyed by the character, which collects its drops.
    virtual void Ram(CharacterBehavior& character) = 0;
};

// An enemy a character can run into: both sides take the other's health.
class IEnemyTarget : public ITargetable {
public:
    virtual float CurrentHealth() const = 0;
};

// A squad character, which an enemy's bullet hurts until it has died.
class ISquadMemberTarget {
public:
    virtual ~ISquadMemberTarget() = default;
    virtual bool IsRemoved() const = 0;
    virtual void TakeDamage(float amount, const glm::vec3& hitPoint) = 0;
};

// The first-stage finish line, reached by a character's body.
class IFirstStageFinish {
public:
    virtual ~IFirstStageFinish() = default;
};

}  // namespace Virelo
