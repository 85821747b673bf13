// One running cloud. Its icons fly under a fake target: an object made under the target's parent at the
// target's place, with zero size and centred anchors, so an icon's anchored position (the spread) and its
// local position (the flight, to the origin) are the same frame. Each icon fades in over 0.2 s while it
// springs out by up to the kind's radius over 0.6 to 0.8 s, hangs 0.1 s, then shrinks to 0.3 and flies to
// the centre over 0.5 s. Every arrival plays the collect sound at the cloud's own pitch (0.9, then 0.01
// higher each time), punches the target to 1.2 and back, and returns the icon to its pool; the first one
// also calls the callback. All in unscaled time, so clouds run while the game is paused.
//
// Every case the cloud starts is in its tween group, so a stop kills them all. A stop returns the icons
// still in flight to their pool (the pool would otherwise hold destroyed objects for good) and sets a
// half-punched target back to scale 1. Tween callbacks hold the cloud weakly: it lives in the running list.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_case_collection.h"
#include "framework/ui/floating_cloud.h"

namespace Virelo {

class FloatingCloud::Animation : public std::enable_shared_from_this<FloatingCloud::Animation> {
public:
    static constexpr float kFadeDuration = 0.2f;
    static constexpr float kSpreadMinDuration = 0.6f;
    static constexpr float kSpreadMaxDuration = 0.8f;
    static constexpr float kPauseDuration = 0.1f;
    static constexpr float kFlightDuration = 0.5f;
    static constexpr float kFlightScale = 0.3f;
    static constexpr float kFirstPitch = 0.9f;
    static constexpr float kPitchStep = 0.01f;
    static constexpr float kPunchScale = 1.2f;
    static constexpr float kPunchUpDuration = 0.15f;
    static constexpr float kPunchDownDuration = 0.1f;

    // Makes the fake target; source and target must not be null.
    Animation(std::shared_ptr<const Data> kind, Engine::RectTransform* source, Engine::RectTransform* target,
              SimpleCallback callback);

    // Takes up to `count` icons from the kind's pool and starts them; false, with the fake target gone,
    // when the pool gave none (the caller then answers the callback).
    bool Play(int count);
    // Kills the group's cases, returns the icons in flight and destroys the fake target.
    void Stop();

    int Count() const { return count_; }
    int ArrivalCount() const { return arrivals_; }
    float CollectPitch() const { return collectPitch_; }
    Engine::GameObject* FakeTarget() const { return fakeTarget_.Get(); }
    const std::vector<Engine::Ref<Engine::GameObject>>& Icons() const { return icons_; }
    const std::shared_ptr<TweenCaseCollection>& Group() const { return group_; }

private:
    bool TakeIcons(int count);
    void Launch(Engine::GameObject* icon);
    void Fly(const Engine::Ref<Engine::GameObject>& icon);
    void Arrive(const Engine::Ref<Engine::GameObject>& icon);
    void Punch();
    void ReturnIcon(Engine::GameObject* icon) const;
    void DestroyFakeTarget();
    // The target, or null once it is gone.
    Engine::RectTransform* Target() const;

    std::shared_ptr<const Data> kind_;
    Engine::Ref<Engine::RectTransform> source_;
    Engine::Ref<Engine::RectTransform> target_;
    SimpleCallback callback_;
    std::vector<Engine::Ref<Engine::GameObject>> icons_;
    Engine::Ref<Engine::GameObject> fakeTarget_;
    std::shared_ptr<TweenCaseCollection> group_;
    int count_ = 0;
    int arrivals_ = 0;
    float collectPitch_ = kFirstPitch;
    bool firstArrival_ = false;
    bool stopped_ = false;
};

}  // namespace Virelo
