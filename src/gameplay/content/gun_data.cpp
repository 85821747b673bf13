/*
 * Reads a gun record on top of the base fields. Most keys are optional and fall back to the
 * member's own initial value, so the defaults live in the header alone: a record without
 * bulletSpeed keeps 15.
 */
#include "gameplay/content/gun_data.h"

#include "framework/curves/curve_content.h"

namespace Virelo {
namespace {

// The fallback goes through the same test as an authored value. A multiplier of 0 passes, while
// -0.5 and NaN fail, the latter because the comparison is negated.
float ReadNonNegative(const Engine::ContentReader& record, std::string_view key, float fallback) {
    const float value = record.GetOr(key, fallback);
    if (!(value >= 0.0f)) record.Child(key).Fail("must be 0 or more");
    return value;
}

}  // namespace

GunData GunData::FromContent(const Engine::ContentReader& record) {
    GunData gun;
    gun.ReadAbstract(record);
    gun.isDefault = record.GetOr("isDefault", false);
    gun.fireRateMultiplier = ReadNonNegative(record, "fireRateMultiplier", gun.fireRateMultiplier);
    gun.damageMultiplier = ReadNonNegative(record, "damageMultiplier", gun.damageMultiplier);
    gun.bulletRangeMultiplier = ReadNonNegative(record, "bulletRangeMultiplier", gun.bulletRangeMultiplier);
    gun.bulletSpeed = ReadNonNegative(record, "bulletSpeed", gun.bulletSpeed);
    gun.bulletsCount = record.GetOr("bulletsCount", gun.bulletsCount);
    if (gun.bulletsCount < 1) record.Child("bulletsCount").Fail("must be 1 or more");
    gun.spread = record.GetOr("spread", gun.spread);
    gun.previewSprite = record.GetOr("previewSprite", "");
    gun.poseAnimation = record.GetOr("poseAnimation", "");
    gun.shootingImpactDistance = record.GetOr("shootingImpactDistance", gun.shootingImpactDistance);
    gun.shootingImpactDuration =
        ReadNonNegative(record, "shootingImpactDuration", gun.shootingImpactDuration);
    // Without the key the curve stays as default-constructed, since ReadCurve has no fallback
    // argument.
    if (record.Has("shootingImpactCurve"))
        gun.shootingImpactCurve = ReadCurve(record.Child("shootingImpactCurve"));
    gun.displayName = record.GetOr("displayName", "");
    return gun;
}

}  // namespace Virelo
