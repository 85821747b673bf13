// A gun model: how it changes the holder's fire rate, damage and range, its bullets, and how a shot shows.
#pragma once

#include <string>

#include "engine/content/content_reader.h"
#include "engine/math/animation_curve.h"
#include "gameplay/content/abstract_data.h"

namespace Virelo {

class GunData : public AbstractData {
public:
    bool isDefault = false;
    float fireRateMultiplier = 1.0f;
    float damageMultiplier = 1.0f;
    float bulletRangeMultiplier = 1.0f;
    float bulletSpeed = 15.0f;
    int bulletsCount = 1;
    float spread = 0.0f;  // the yaw fan of one volley, degrees
    std::string previewSprite;
    std::string poseAnimation;  // an animation clip name; empty: the default pose
    float shootingImpactDistance = 0.1f;
    float shootingImpactDuration = 0.1f;
    Engine::AnimationCurve shootingImpactCurve;
    std::string displayName;

    // A volley needs at least one bullet, and multipliers and speed are not negative.
    static GunData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
