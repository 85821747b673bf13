/*
 * Drives a transform's scale from three curves, carrying curveTime_ and exponent_ over from an
 * interrupted bounce to the next. Bounce kills the running case, raises the exponent, asks
 * FindCurveTime where to resume and starts a case that calls Evaluate at each step. Evaluate
 * stores the time it was given, and a later search measures from that height. Init must come
 * first.
 */
#include "framework/tween_behaviours/juicy_bounce.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

constexpr float kHeightTolerance = 0.01f;
constexpr int kStepsAtDepthZero = 100;  // steps of 0.01

// A curve dipping below 0 keeps its sign instead of giving no number.
float SignedPower(float value, float exponent) {
    // A negative base with a fractional exponent would give NaN, so the power is taken of the
    // magnitude: -0.25 at exponent 1.5 becomes -0.125.
    return std::copysign(std::pow(std::fabs(value), exponent), value);
}

}  // namespace

void JuicyBounce::Init(Engine::Transform* target) {
    target_ = target != nullptr ? Engine::Ref<Engine::Transform>(target->gameObject(), target) : nullptr;
    curveTime_ = 0.0f;
    exponent_ = 1.0f;
}

void JuicyBounce::Bounce() {
    const Engine::Transform* target = target_.Get();
    if (target == nullptr) {
        Engine::Debug::LogWarning("[JuicyBounce] Bounce needs Init with a living transform first");
        return;
    }
    if (bounceCase_.isActive()) {
        if (!bounceCase_.isKilled()) bounceCase_.Kill();
        // Only an interrupted bounce gets here: the first runs at 1.0, one that cuts into it at
        // 1.05, the next at 1.10, up to the cap.
        exponent_ = std::min(exponent_ + kExponentStep, maxBounceDepth);
    }
    // The search matches the y curve alone. A resumed bounce still takes the full bounceDuration,
    // so from 0.4 it covers the remaining 0.6 more slowly.
    const float from = FindCurveTime(0);
    bounceCase_ = TweenCaseJuicyBounce::Start(*this, *target, from, 1.0f, bounceDuration,
                                              [self = Engine::Ref<JuicyBounce>(this)] {
                                                  if (JuicyBounce* bounce = self.Get()) bounce->ResetState();
                                              });
}

// Scans whole depths from the one asked for down to kMaxSearchDepth; with no match (a curve that jumps, or
// no number at the current time) the closest time seen wins, and 0 when nothing compared at all.
float JuicyBounce::FindCurveTime(int depth) const {
    const float height = bounceScaleY.Evaluate(curveTime_);
    float closest = 0.0f;
    float closestGap = std::numeric_limits<float>::infinity();
    for (int d = std::max(depth, 0); d <= kMaxSearchDepth; ++d) {
        // Depth 0 takes 100 steps of 0.01, depth 1 takes 1000 of 0.001 and depth 2 takes 2000 of
        // 0.0005.
        const int steps = d == 0 ? kStepsAtDepthZero : kStepsAtDepthZero * d * 10;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float gap = std::fabs(bounceScaleY.Evaluate(t) - height);
            if (gap < kHeightTolerance) return t;
            // The strict comparison keeps the earliest of equally close times.
            if (gap < closestGap) {
                closestGap = gap;
                closest = t;
            }
        }
    }
    return closest;
}

void JuicyBounce::Evaluate(float time) {
    curveTime_ = time;
    Engine::Transform* target = target_.Get();
    if (target == nullptr) return;
    target->SetLocalScale({SignedPower(bounceScaleX.Evaluate(time), exponent_),
                           SignedPower(bounceScaleY.Evaluate(time), exponent_),
                           SignedPower(bounceScaleZ.Evaluate(time), exponent_)});
}

void JuicyBounce::ResetState() {
    curveTime_ = 0.0f;
    exponent_ = 1.0f;
}

void JuicyBounce::Stop() {
    if (!bounceCase_) return;
    if (!bounceCase_.isKilled()) bounceCase_.Kill();
    bounceCase_ = {};
    // A killed case does not reach the completion callback that resets the state, so it is done
    // here; otherwise the next bounce would resume mid-curve.
    ResetState();
}

}  // namespace Virelo
