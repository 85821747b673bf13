/*
 * Flies one burst of icons from a source to a target as a chain of tween callbacks. Play takes the
 * icons and launches them together; from there each goes on alone, its spread ending in Fly and
 * its flight in Arrive. Arrive counts landings against the number of icons taken, and the last one
 * removes the cloud from the running list and destroys the fake target. Stop can cut in at any
 * point, so the later steps test the stopped flag before they touch anything.
 */
#include "framework/ui/floating_cloud_animation.h"

#include <utility>

#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_controller.h"
#include "framework/pool/pool_support.h"
#include "framework/tween/graphic_tween_cases.h"
#include "framework/tween/rect_transform_tween_cases.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"

namespace Virelo {
namespace {

constexpr bool kUnscaled = true;

Engine::Ref<Engine::RectTransform> RectRef(Engine::RectTransform* rect) {
    return {rect != nullptr ? rect->gameObject() : nullptr, rect};
}

}  // namespace

FloatingCloud::Animation::Animation(std::shared_ptr<const Data> kind, Engine::RectTransform* source,
                                    Engine::RectTransform* target, SimpleCallback callback)
    : kind_(std::move(kind)),
      source_(RectRef(source)),
      target_(RectRef(target)),
      callback_(std::move(callback)) {
    target->Resolve();  // its world place, as laid out now
    Engine::GameObject* fake =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Fake Target", target->parent());
    auto* rect = static_cast<Engine::RectTransform*>(fake->transform());
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    // The place is copied in world space, while scale and rotation can be copied as local values
    // because both objects have the same parent.
    rect->SetPosition(target->position());
    rect->SetLocalScale(target->localScale());
    rect->SetLocalRotation(target->localRotation());
    fakeTarget_ = fake;
}

bool FloatingCloud::Animation::Play(int count) {
    if (!TakeIcons(count)) {
        DestroyFakeTarget();
        return false;
    }
    if (kind_->appearAudioClip != nullptr) AudioController::PlaySound(kind_->appearAudioClip, 1.0f, 1.0f);
    // Cases started before EndGroup are collected into the group. Those started later, from
    // callbacks, have to be added to it by hand.
    group_ = Tween::BeginGroup();
    for (const Engine::Ref<Engine::GameObject>& icon : icons_)
        Launch(icon.Get());
    Tween::EndGroup();
    return true;
}

// Fewer icons than asked for is still a success: if 10 are wanted and the pool gives 6, count_ is
// 6 and the sixth arrival ends the cloud.
bool FloatingCloud::Animation::TakeIcons(int count) {
    Engine::Transform* fake = fakeTarget_->transform();
    source_->Resolve();
    const glm::vec3 start = source_->position();
    for (int i = 0; i < count; ++i) {
        // A pool that gives nothing now (its template is missing) gives nothing on the next try either.
        Engine::GameObject* icon = kind_->pool->GetObject();
        if (icon == nullptr) break;
        // Further icons would be copies of the same template, so the loop ends here, keeping those
        // already taken.
        if (Engine::RectTransform::Of(icon->transform()) == nullptr) {
            Engine::Debug::LogErrorf("[FloatingCloud] The icon template of cloud {} is not a UI object",
                                     kind_->name);
            icon->SetActive(false);
            break;
        }
        // Parented first, so the pose set next is not disturbed by the move. Rotation and scale
        // are reset because a reused icon comes back from its last flight at scale 0.3.
        icon->transform()->SetParent(fake);
        icon->transform()->SetPosition(start);
        icon->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        icon->transform()->SetLocalScale(glm::vec3(1.0f));
        icons_.emplace_back(icon);
    }
    count_ = static_cast<int>(icons_.size());
    return count_ > 0;
}

void FloatingCloud::Animation::Launch(Engine::GameObject* icon) {
    auto* rect = static_cast<Engine::RectTransform*>(icon->transform());
    if (auto* image = icon->GetComponent<Engine::Image>()) {
        // Colour is reset as well as alpha, since a reused icon is opaque after its last fade.
        image->color = Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
        GraphicTweenCases::FadeTo(image, 1.0f, kFadeDuration, 0.0f, kUnscaled);
    }
    Engine::IRandom& random = Engine::PlatformServices::Random();
    // The random length staggers the landings: with the 0.1 s pause and the 0.5 s flight, an icon
    // arrives about 1.2 to 1.4 s after launch.
    const float duration = random.Range(kSpreadMinDuration, kSpreadMaxDuration);
    // The offset is a point in the unit circle times the radius: (0.5, -0.5) at radius 200 moves
    // the icon by (100, -100).
    const glm::vec2 end = rect->anchoredPosition() + random.InsideUnitCircle() * kind_->cloudRadius;
    // A strong pointer in the callback would let the tween keep the cloud alive after it has left
    // the running list.
    std::weak_ptr<Animation> self = weak_from_this();
    const Engine::Ref<Engine::GameObject> ref(icon);
    RectTransformTweenCases::AnchoredPositionTo(rect, end, duration, 0.0f, kUnscaled)
        .SetEasing(Ease::Type::CubicOut)
        .OnComplete([self, ref] {
            if (auto live = self.lock()) live->Fly(ref);
        });
}

void FloatingCloud::Animation::Fly(const Engine::Ref<Engine::GameObject>& icon) {
    if (stopped_) return;
    std::weak_ptr<Animation> self = weak_from_this();
    group_->Add(Tween::DelayedCall(
        kPauseDuration,
        [self, icon] {
            auto live = self.lock();
            Engine::GameObject* object = icon.Get();
            // Checked again because the cloud may have ended or the icon been destroyed during the
            // pause.
            if (live == nullptr || live->stopped_ || object == nullptr) return;
            Engine::Transform* transform = object->transform();
            live->group_->Add(
                TransformTweenCases::ScaleTo(transform, kFlightScale, kFlightDuration, 0.0f, kUnscaled)
                    .SetEasing(Ease::Type::ExpoIn));
            // Local zero is the fake target's centre. The shrink takes equally long, so only this
            // case needs to report the arrival.
            live->group_->Add(
                TransformTweenCases::LocalMoveTo(transform, glm::vec3(0.0f), kFlightDuration, 0.0f, kUnscaled)
                    .SetEasing(Ease::Type::SineIn)
                    .OnComplete([self, icon] {
                        if (auto arriving = self.lock()) arriving->Arrive(icon);
                    }));
        },
        kUnscaled));
}

void FloatingCloud::Animation::Arrive(const Engine::Ref<Engine::GameObject>& icon) {
    // The callback may stop every cloud, this one included, and so drop it from the running list.
    const std::shared_ptr<Animation> keep = shared_from_this();
    if (stopped_) return;
    if (!firstArrival_) {
        firstArrival_ = true;
        // Emptied before the call, so the callback cannot run a second time and what it captured
        // is released when this block ends.
        const SimpleCallback callback = std::exchange(callback_, nullptr);
        if (callback) callback();
        // If the callback stopped the cloud, Stop has already returned this icon, which was still
        // under the fake target.
        if (stopped_) return;
    }
    if (kind_->collectAudioClip != nullptr) {
        AudioController::PlaySound(kind_->collectAudioClip, 1.0f, collectPitch_);
        collectPitch_ += kPitchStep;
    }
    Punch();
    // The icon leaves the fake target before that is destroyed below; otherwise it would be
    // destroyed along with it.
    if (Engine::GameObject* object = icon.Get()) ReturnIcon(object);
    // With three icons, the first two arrivals return here and the third goes on to end the cloud.
    if (++arrivals_ < count_) return;
    FloatingCloud::RemoveAnimation(this);
    DestroyFakeTarget();
}

// The way back down does not need the cloud: after the last arrival the cloud is gone, and the target must
// still come back to its size.
void FloatingCloud::Animation::Punch() {
    Engine::RectTransform* target = Target();
    if (target == nullptr) return;
    std::weak_ptr<Animation> self = weak_from_this();
    // Captured by value, so the callback can reach the target without the cloud.
    const Engine::Ref<Engine::RectTransform> ref = target_;
    group_->Add(TransformTweenCases::ScaleTo(target, kPunchScale, kPunchUpDuration, 0.0f, kUnscaled)
                    .OnComplete([self, ref] {
                        Engine::RectTransform* live = ref.Get();
                        if (live == nullptr) return;
                        TweenCaseHandle down =
                            TransformTweenCases::ScaleTo(live, 1.0f, kPunchDownDuration, 0.0f, kUnscaled);
                        // The scale down runs either way; it joins the group only while the cloud
                        // lives, so that a stop can kill it.
                        if (auto cloud = self.lock()) cloud->group_->Add(std::move(down));
                    }));
}

void FloatingCloud::Animation::Stop() {
    if (stopped_) return;
    // Set before the kill, so that anything the kill sets off already sees a stopped cloud.
    stopped_ = true;
    if (group_ != nullptr) group_->Kill();
    // A killed punch would leave the counter enlarged.
    if (Engine::RectTransform* target = Target(); target != nullptr && arrivals_ > 0)
        target->SetLocalScale(glm::vec3(1.0f));
    Engine::GameObject* fake = fakeTarget_.Get();
    for (const Engine::Ref<Engine::GameObject>& ref : icons_) {
        Engine::GameObject* icon = ref.Get();
        // An icon that landed may already fly in another cloud of the same kind.
        if (icon != nullptr && fake != nullptr && icon->transform()->parent() == fake->transform())
            ReturnIcon(icon);
    }
    // Comes after the loop, which recognises icons in flight by their parent being the fake
    // target.
    DestroyFakeTarget();
}

void FloatingCloud::Animation::ReturnIcon(Engine::GameObject* icon) const {
    // The pool is null once Unload has reset it on the shared kind.
    Engine::Transform* container = kind_->pool != nullptr ? kind_->pool->ObjectsContainer() : nullptr;
    icon->transform()->SetParent(PoolSupport::ReturnParent(PoolSupport::ContainerRef(container)));
    icon->SetActive(false);
}

void FloatingCloud::Animation::DestroyFakeTarget() {
    if (Engine::GameObject* fake = fakeTarget_.Get()) Engine::Object::Destroy(fake);
    // The cleared reference makes a second call do nothing.
    fakeTarget_.Reset();
}

Engine::RectTransform* FloatingCloud::Animation::Target() const {
    Engine::RectTransform* target = target_.Get();
    // A target counts as gone from the moment its destruction is requested, so no new punch starts
    // on it.
    return target != nullptr && !target->gameObject()->IsDestroyRequested() ? target : nullptr;
}

}  // namespace Virelo
