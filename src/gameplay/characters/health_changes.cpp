/*
 * Keeps the health values and the bar in step: each write changes the numbers first or alongside
 * the bar, and SetHealth goes through Damage or Heal to share their limits.
 */
#include "gameplay/characters/health_changes.h"

#include <cmath>

#include "gameplay/characters/health_behavior.h"

namespace Virelo {

void HealthChanges::SetMaxHealth(HealthBehavior& h, float value) {
    if (!std::isfinite(value)) value = 0.0f;
    h.max_ = value;
    h.current_ = value;
    // The bar keeps a pointer to h and reads its health from there, so h must outlive that use.
    if (HealthbarBehaviour* bar = h.healthbar.Get()) bar->Init(h.transform(), &h, false);
}

void HealthChanges::Restore(HealthBehavior& h) {
    h.current_ = h.max_;
    HealthbarBehaviour* bar = h.healthbar.Get();
    if (bar == nullptr) return;
    if (h.hideBarWhenFull_) bar->Hide();
    bar->Refresh();
}

void HealthChanges::Damage(HealthBehavior& h, float amount) {
    // Written as a negation so that NaN is rejected too.
    if (!(amount > 0.0f)) return;
    HealthbarBehaviour* bar = h.healthbar.Get();
    // A lethal hit clamps to zero: 5 health minus 7 damage gives 0, not -2.
    if (h.current_ - amount <= 0.0f) {
        h.current_ = 0.0f;
        if (bar != nullptr) bar->Hide();
        return;
    }
    h.current_ -= amount;
    if (bar == nullptr) return;
    if (h.showBarOnDamage_ && bar->IsHidden()) bar->Show();
    bar->Refresh();
}

void HealthChanges::Heal(HealthBehavior& h, float amount) {
    if (!(amount > 0.0f)) return;
    HealthbarBehaviour* bar = h.healthbar.Get();
    float healed = h.current_ + amount;
    // With 80 of 100 health, healing 30 gives 110, which is cut to 100.
    if (healed > h.max_) {
        if (h.hideBarWhenFull_ && bar != nullptr) bar->Hide();
        healed = h.max_;
    }
    h.current_ = healed;
    if (bar != nullptr) bar->Refresh();
}

void HealthChanges::SetHealth(HealthBehavior& h, float target) {
    if (std::isnan(target)) return;
    if (target < h.current_) {
        Damage(h, h.current_ - target);
        return;
    }
    // A target equal to the current health arrives as 0 and changes nothing.
    Heal(h, target - h.current_);
}

}  // namespace Virelo
