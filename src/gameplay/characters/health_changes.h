// The writes to a HealthBehavior and its bar. Non-positive damage or healing changes nothing, healing
// never raises the maximum, a maximum that is not finite becomes 0, and a target health that is NaN is
// ignored.
#pragma once

namespace Virelo {

class HealthBehavior;

class HealthChanges {
public:
    static void SetMaxHealth(HealthBehavior& h, float value);
    static void Restore(HealthBehavior& h);
    static void Damage(HealthBehavior& h, float amount);
    static void Heal(HealthBehavior& h, float amount);
    static void SetHealth(HealthBehavior& h, float target);
};

}  // namespace Virelo
