/*
 * Supplies the enemy's part of AbstractSavable's Equals and Hash: three stats, the gun id and the
 * drop.
 */
#include "gameplay/editor/savable_enemy.h"

#include "framework/helpers/hash_combine.h"

namespace Virelo {

bool SavableEnemy::FieldsEqual(const AbstractSavable& other) const {
    const auto& enemy = static_cast<const SavableEnemy&>(other);
    return health_ == enemy.health_ && damage_ == enemy.damage_ && fireRate_ == enemy.fireRate_ &&
           gunId_ == enemy.gunId_ && DropEqual(enemy);
}

size_t SavableEnemy::FieldsHash() const {
    // Starting from the drop's hash covers the part that DropEqual compares, since the drop itself
    // is private to the base.
    size_t seed = GetDrop().Hash();
    HashCombine(seed, health_);
    HashCombine(seed, damage_);
    HashCombine(seed, fireRate_);
    HashCombine(seed, gunId_);
    return seed;
}

}  // namespace Virelo
