// Cases and factories for UI rect transforms: the anchored position (sliding panels, flying icons), in 2D
// and 3D, and the size. The factories that take a graphic work on its rect transform.
#pragma once

#include <glm/glm.hpp>

#include "engine/math/animation_curve.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

// Groups the rect transform cases with their factories. Cases that blend one value supply only
// Read and Write; the shake and the curved move have their own Invoke.
class RectTransformTweenCases {
public:
    using Rect = Engine::RectTransform;

    // Read takes a non-const rect here and in the 3D case, because fetching the position may first
    // resolve the layout.
    class AnchoredPosition final : public TweenCaseFunction<AnchoredPosition, Rect, glm::vec2> {
    public:
        static glm::vec2 Read(Rect& r) { return r.anchoredPosition(); }  // resolves the rect first
        static void Write(Rect& r, glm::vec2 v) { r.SetAnchoredPosition(v); }
    };
    class AnchoredPosition3D final : public TweenCaseFunction<AnchoredPosition3D, Rect, glm::vec3> {
    public:
        static glm::vec3 Read(Rect& r) { return r.anchoredPosition3D(); }
        static void Write(Rect& r, glm::vec3 v) { r.SetAnchoredPosition3D(v); }
    };
    // Serves both SizeScaleTo and SizeTo: the case only knows a target size delta, and the
    // multiplier is already worked in by the factory.
    class SizeScale final : public TweenCaseFunction<SizeScale, Rect, glm::vec2> {
    public:
        static glm::vec2 Read(const Rect& r) { return r.sizeDelta(); }
        static void Write(Rect& r, glm::vec2 v) { r.SetSizeDelta(v); }
    };

    // Around the rest position by a random point inside the unit circle x magnitude x eased state.
    class Shake final : public PooledTweenCase<Shake, TweenCase> {
    public:
        // Not owned. The factory passes the rect's game object to Configure along with it.
        Rect* target = nullptr;
        // Centre of the shake, and the position the rect is put back to at the end.
        glm::vec2 rest{0.0f};
        // Largest distance from rest when the eased state is 1, in anchored position units.
        float magnitude = 0.0f;
        void Invoke(float) override;
        // The last random offset is dropped here. Without this the rect would stay wherever the
        // final step had thrown it.
        void ApplyEndValue() override { target->SetAnchoredPosition(rest); }

    protected:
        // Only the pointer is cleared; ShakeAround sets rest and magnitude again before each
        // start.
        void ClearValues() override { target = nullptr; }
    };

    // x blended as usual; y lifted along a curve evaluated at the raw state.
    class AnchoredPositionWithVerticalOffset final
        : public PooledTweenCase<AnchoredPositionWithVerticalOffset, TweenCase> {
    public:
        Rect* target = nullptr;
        glm::vec2 startValue{0.0f};
        glm::vec2 endValue{0.0f};
        // Held by value, so the caller's curve need not outlive the call that starts the tween.
        Engine::AnimationCurve curve;
        void Invoke(float) override;
        // Ignores the curve, so the rect ends exactly on the requested position even if the curve
        // does not end at 1.
        void ApplyEndValue() override { target->SetAnchoredPosition(endValue); }

    protected:
        // The curve and both values stay until AnchoredPositionTo overwrites them for the next
        // start.
        void ClearValues() override { target = nullptr; }
    };

    // The rect moves around where it stands at the call, so start it once the rect is at its
    // proper place.
    static TweenCaseHandle ShakeAround(Rect* rect, float magnitude, float duration, float delay = 0.0f,
                                       bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    // The curve comes before the duration, which is what tells this overload from the plain move.
    static TweenCaseHandle AnchoredPositionTo(Rect* rect, glm::vec2 position,
                                              const Engine::AnimationCurve& curve, float duration,
                                              float delay = 0.0f, bool unscaled = false,
                                              UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle AnchoredPositionTo(Rect* rect, glm::vec2 position, float duration,
                                              float delay = 0.0f, bool unscaled = false,
                                              UpdateMethod method = UpdateMethod::Update);
    // A bare nullptr as first argument fits both this and the rect overload and does not compile;
    // pass a typed pointer.
    static TweenCaseHandle AnchoredPositionTo(Engine::Graphic* graphic, glm::vec2 position, float duration,
                                              float delay = 0.0f, bool unscaled = false,
                                              UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle AnchoredPosition3DTo(Rect* rect, glm::vec3 position, float duration,
                                                float delay = 0.0f, bool unscaled = false,
                                                UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle AnchoredPosition3DTo(Engine::Graphic* graphic, glm::vec3 position, float duration,
                                                float delay = 0.0f, bool unscaled = false,
                                                UpdateMethod method = UpdateMethod::Update);
    // To the size delta times the multiplier.
    static TweenCaseHandle SizeScaleTo(Rect* rect, float multiplier, float duration, float delay = 0.0f,
                                       bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    // Takes an absolute size delta, unlike SizeScaleTo, which works from the current one.
    static TweenCaseHandle SizeTo(Rect* rect, glm::vec2 size, float duration, float delay = 0.0f,
                                  bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
