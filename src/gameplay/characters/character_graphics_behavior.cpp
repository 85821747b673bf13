/*
 * Turns gameplay events into animator parameters and material changes on one character. Awake
 * stores the two ramp colours, SetDeadLook overwrites them and ResetLook writes them back, so
 * Awake has to run before the other two. The flash and the shift each keep a tween handle, which
 * also blocks a second start while the first still runs.
 */
#include "gameplay/characters/character_graphics_behavior.h"

#include "engine/core/transform.h"
#include "framework/easing/custom_easing_function.h"
#include "framework/easing/ease.h"
#include "framework/tween/material_tween_cases.h"
#include "framework/tween/transform_tween_cases.h"

namespace Virelo {

namespace {
constexpr std::string_view kEmission = "_EmissionColor";
constexpr std::string_view kRampMin = "_RampMin";
constexpr std::string_view kRampMax = "_RampMax";
constexpr std::string_view kRimOn = "_RimOn";
constexpr std::string_view kRimKeyword = "RIM_ON";
// A lookup key for Ease::GetCustomEasing, so the spelling must match the registered easing.
constexpr std::string_view kFlashEasing = "Reversable Bounce";
constexpr Engine::Color kFlashColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Engine::Color kDeadGrey{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

void CharacterGraphicsBehavior::Awake() {
    Engine::Renderer* renderer = characterRenderer.Get();
    // Without a renderer or material the stored ramp colours stay white.
    if (renderer == nullptr || !renderer->sharedMaterial()) return;
    rampMin_ = renderer->sharedMaterial()->GetColor(kRampMin);
    rampMax_ = renderer->sharedMaterial()->GetColor(kRampMax);
}

void CharacterGraphicsBehavior::OnDestroy() {
    // Stops both tweens so that neither outlives the component that started it.
    flash_.Kill();
    shift_.Kill();
}

void CharacterGraphicsBehavior::ResetLook() {
    // Undoes the zero weights left by PlayDying.
    SetLayerWeights(1.0f);
    // A reused body stands up again: nothing consumes the dying trigger while it lies dead.
    if (Engine::Animator* a = animator.Get()) {
        a->ResetTrigger("Dying");
        a->ResetTrigger("Impact");
    }
    Engine::Renderer* renderer = characterRenderer.Get();
    if (renderer == nullptr) return;
    Engine::Material* material = renderer->material();
    material->SetColor(kEmission, Engine::Color::Clear);
    // Puts back the colours read in Awake, which SetDeadLook replaced with grey.
    material->SetColor(kRampMin, rampMin_);
    material->SetColor(kRampMax, rampMax_);
    SetRim(true);
}

void CharacterGraphicsBehavior::SetMovingLook() {
    if (Engine::Animator* a = animator.Get()) a->SetFloat("Movement Speed", 1.0f);
}

void CharacterGraphicsBehavior::SetIdleLook() {
    if (Engine::Animator* a = animator.Get()) a->SetFloat("Movement Speed", 0.0f);
}

void CharacterGraphicsBehavior::SetShooting(bool shooting) {
    if (Engine::Animator* a = animator.Get()) a->SetBool("Shooting", shooting);
}

void CharacterGraphicsBehavior::SetShootingSpeed(float speed) {
    if (Engine::Animator* a = animator.Get()) a->SetFloat("Shooting Animation Speed", speed);
}

void CharacterGraphicsBehavior::PlayShift(float distance, float duration,
                                          const Engine::AnimationCurve& curve) {
    // The rest position is read from where the transform stands now. A shift started halfway
    // through another would take the displaced position as rest, and the character would creep
    // away with every shot.
    if (shift_.isActive()) return;
    Engine::Transform* t = transform();
    const glm::vec3 rest = t->localPosition();
    Engine::Ref<Engine::Transform> ref(t->gameObject(), t);
    // Moves back along local z: from rest z 1.0 with distance 0.25 the tween aims at 0.75.
    shift_ = TransformTweenCases::LocalMoveZTo(t, rest.z - distance, duration)
                 .SetEasingCurve(curve)
                 .OnComplete([ref, rest] {
                     // Lands exactly on the rest position, whatever value the curve ends on. The
                     // Ref yields null if the transform is gone by then.
                     if (Engine::Transform* moved = ref.Get()) moved->SetLocalPosition(rest);
                 });
}

void CharacterGraphicsBehavior::PlayImpact() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("Impact");
}

void CharacterGraphicsBehavior::Flash() {
    // Hits that arrive during a flash do not restart it.
    if (flash_.isActive()) return;
    Engine::Renderer* renderer = characterRenderer.Get();
    if (renderer == nullptr) return;
    renderer->material();  // this renderer's own copy, so the flash stays on this character
    std::shared_ptr<Engine::Material> material = renderer->sharedMaterial();
    // The callback holds the material weakly, so a finished or pending flash does not keep it
    // alive by itself.
    std::weak_ptr<Engine::Material> weak = material;
    flash_ = MaterialTweenCases::ColorTo(material, std::string(kEmission), kFlashColor, kFlashDuration)
                 .OnComplete([weak] {
                     if (auto m = weak.lock()) m->SetColor(kEmission, Engine::Color::Clear);
                 });
    // If no easing is found under that name, the tween keeps the one it started with.
    if (auto easing = Ease::GetCustomEasing(kFlashEasing)) flash_.SetEasingFunction(easing);
}

void CharacterGraphicsBehavior::SetDeadLook() {
    Engine::Renderer* renderer = characterRenderer.Get();
    if (renderer == nullptr) return;
    Engine::Material* material = renderer->material();
    // Both ramp colours become the same grey, and ResetLook is what reverses this.
    material->SetColor(kRampMax, kDeadGrey);
    material->SetColor(kRampMin, kDeadGrey);
    SetRim(false);
}

void CharacterGraphicsBehavior::SetPose(const std::string& clip) {
    // An empty clip name selects defaultPose; HumanoidCharacterBehavior::EquipGun relies on this
    // when there is no gun.
    if (Engine::Animator* a = animator.Get()) a->SetOverrideClip(clip.empty() ? defaultPose : clip);
}

void CharacterGraphicsBehavior::PlayDying() {
    Engine::Animator* a = animator.Get();
    if (a == nullptr) return;
    a->SetTrigger("Dying");
    // Leaves only the base layer in effect, so the other layers cannot blend over the dying
    // animation.
    SetLayerWeights(0.0f);
}

void CharacterGraphicsBehavior::SetLayerWeights(float weight) {
    Engine::Animator* a = animator.Get();
    if (a == nullptr) return;
    // Starts at 1 because layer 0 is the base and keeps its weight; with three layers, 1 and 2 are
    // written.
    for (int i = 1; i < a->layerCount(); ++i)
        a->SetLayerWeight(i, weight);
}

void CharacterGraphicsBehavior::SetRim(bool on) {
    Engine::Renderer* renderer = characterRenderer.Get();
    if (renderer == nullptr) return;
    Engine::Material* material = renderer->material();
    // The float and the keyword express the same switch and must change together.
    material->SetFloat(kRimOn, on ? 1.0f : 0.0f);
    if (on) {
        material->EnableKeyword(kRimKeyword);
    } else {
        material->DisableKeyword(kRimKeyword);
    }
}

}  // namespace Virelo
