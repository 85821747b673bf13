// The squad's base values: the three upgrades it reads at their current level, the base range and the
// minimums below which no folded stat goes. A missing upgrade reads as 1, so a squad without an upgrades
// database still shoots and lives.
#pragma once

#include <memory>

namespace Virelo {

class FloatUpgrade;

class PlayerStats {
public:
    static constexpr float kMissingUpgradeValue = 1.0f;

    float bullerRange = 5.0f;
    float minDamage = 0.1f;
    float minFireRate = 0.1f;
    float minRange = 0.1f;

    void Init();
    float Damage() const { return ValueOf(damage_.get()); }
    float FireRate() const { return ValueOf(fireRate_.get()); }
    float Health() const { return ValueOf(health_.get()); }

private:
    static float ValueOf(const FloatUpgrade* upgrade);

    std::shared_ptr<FloatUpgrade> damage_;
    std::shared_ptr<FloatUpgrade> fireRate_;
    std::shared_ptr<FloatUpgrade> health_;
};

}  // namespace Virelo
