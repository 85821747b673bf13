/*
 * Connects a squad member's life cycle to its graphics component: Init restores the look, shots
 * and hits play reactions, and Die starts a delayed Dispose. The timer handle ties these together,
 * since both Init and Dispose must cancel a pending removal.
 */
#include "gameplay/characters/humanoid_character_behavior.h"

#include "framework/tween/tween.h"
#include "gameplay/guns/gun_behavior.h"

namespace Virelo {

void HumanoidCharacterBehavior::Init(Engine::Transform* slot, float health) {
    CharacterBehavior::Init(slot, health);
    // A body reused within the 3 s after its death would otherwise be disposed of by the old
    // timer.
    pendingDestruction_.Kill();
    if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get()) graphics->ResetLook();
}

void HumanoidCharacterBehavior::EquipGun() {
    CharacterBehavior::EquipGun();
    CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get();
    if (graphics == nullptr) return;
    // Read after the base call, so the pose comes from the gun held once equipping is done. No gun
    // passes an empty name.
    const GunBehavior* gun = Gun();
    graphics->SetPose(gun != nullptr ? gun->Data().poseAnimation : std::string());
}

void HumanoidCharacterBehavior::SetMovingLook() {
    if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get()) graphics->SetMovingLook();
}

void HumanoidCharacterBehavior::SetIdleLook() {
    if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get()) graphics->SetIdleLook();
}

void HumanoidCharacterBehavior::OnShot() {
    CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get();
    const GunBehavior* gun = Gun();
    // The shift takes its distance, duration and curve from the gun, and without a gun the
    // animation is skipped as well.
    if (graphics == nullptr || gun == nullptr) return;
    const ShootingImpactType impact = Data().shootingImpactType;
    if (impact == ShootingImpactType::Shift || impact == ShootingImpactType::Both) {
        const GunData& data = gun->Data();
        graphics->PlayShift(data.shootingImpactDistance, data.shootingImpactDuration,
                            data.shootingImpactCurve);
    }
    if (impact == ShootingImpactType::Animation || impact == ShootingImpactType::Both) graphics->PlayImpact();
}

void HumanoidCharacterBehavior::OnHit() {
    // A hit shows the same reaction as a shot and adds the flash, which needs no gun.
    OnShot();
    if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get()) graphics->Flash();
}

void HumanoidCharacterBehavior::Die() {
    // When MarkRemoved returns false nothing below runs, so the dying animation and the timer are
    // not started again.
    if (!MarkRemoved()) return;
    if (CharacterGraphicsBehavior* graphics = characterGraphicsBehavior.Get()) graphics->PlayDying();
    StopFiring();
    Engine::Ref<HumanoidCharacterBehavior> self(this);
    pendingDestruction_ = Tween::DelayedCall(kBodyStays, [self] {
        if (HumanoidCharacterBehavior* body = self.Get()) body->Dispose();
    });
}

void HumanoidCharacterBehavior::Dispose() {
    // Disposing early cancels the timer, which would otherwise dispose of the body a second time.
    pendingDestruction_.Kill();
    CharacterBehavior::Dispose();
}

}  // namespace Virelo
