/*
 * Flies one pooled bullet from Launch to Despawn. Launch stores the shot's values, Update moves
 * the bullet and counts the distance against its range, and OnTriggerEnter decides what a contact
 * means for its side. Both ways out go through Despawn, which deactivates the object and does not
 * destroy it.
 */
#include "gameplay/guns/bullet_behavior.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "framework/particles/particle_case.h"
#include "framework/particles/particles_controller.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/road/i_targetable.h"
#include "gameplay/road/obstacle_layer.h"
#include "gameplay/road/squad_hooks.h"

namespace Virelo {

namespace {
constexpr float kMagnetShare = 0.1f;
}

// The bullet must already stand at its start point, since a magnet bullet reads its x here. The
// distance is reset because the object may have flown before.
void BulletBehavior::Launch(GunBehavior* gun, float damage, float speed, float range, bool isPlayer,
                            bool magnet) {
    gun_ = gun;
    damage_ = damage;
    speed_ = speed;
    range_ = range;
    isPlayer_ = isPlayer;
    magnet_ = magnet;
    travelled_ = 0.0f;
    if (Engine::TrailRenderer* trail = trailRenderer.Get()) trail->gameObject()->SetActive(true);
    if (!magnet) return;
    const float x = transform()->position().x;
    const float squadX = SquadHooks::SquadX()();
    magnetStartX_ = x;
    // With the squad at x 2 and the bullet at x 7, the target is 2 + 5 * 0.1 = 2.5.
    magnetTargetX_ = squadX + (x - squadX) * kMagnetShare;
}

void BulletBehavior::Despawn() {
    if (Engine::TrailRenderer* trail = trailRenderer.Get()) {
        // Emptied before hiding, so that the next launch does not draw a streak from where this
        // flight ended.
        trail->Clear();
        trail->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void BulletBehavior::Update() {
    Engine::Transform* t = transform();
    const float step = speed_ * Engine::Time::DeltaTime();
    glm::vec3 position = t->position() + t->forward() * step;
    // Returns before the magnet step, whose share is measured against a finite range.
    if (range_ == kUnlimitedRange) {
        t->SetPosition(position);
        return;
    }
    travelled_ += step;
    if (magnet_) {
        // A range of 0 counts as fully travelled, which avoids dividing by zero.
        const float share = range_ > 0.0f ? Engine::Mathf::Clamp01(travelled_ / range_) : 1.0f;
        // Replaces the sideways part of the forward motion: from 7 towards 2.5, half the range
        // gives x 4.75.
        position.x = magnetStartX_ + (magnetTargetX_ - magnetStartX_) * share;
    }
    t->SetPosition(position);
    if (travelled_ >= range_) Despawn();
}

void BulletBehavior::OnTriggerEnter(Engine::Collider* other) {
    // A contact reported after Despawn is ignored, so a spent bullet cannot hit a second thing.
    if (!gameObject()->activeSelf()) return;
    Engine::GameObject* object = other->gameObject();
    // Enemy bullets also end on a targetable, but deal it no damage.
    if (auto* target = object->GetComponent<ITargetable>()) {
        if (isPlayer_) {
            GunBehavior* gun = gun_.Get();
            // The gun may be gone while its bullet still flies; the multiplier is then 1.
            target->TakeHit(damage_, transform()->position(),
                            gun != nullptr ? gun->Data().damageMultiplier : 1.0f);
        }
        Despawn();
        return;
    }
    if (!isPlayer_) {
        auto* character = object->GetComponent<ISquadMemberTarget>();
        if (character != nullptr && !character->IsRemoved()) {
            character->TakeDamage(damage_, transform()->position());
            Despawn();
            return;
        }
    }
    auto* bullet = object->GetComponent<BulletBehavior>();
    if (bullet != nullptr && bullet->isPlayer_ != isPlayer_) {
        if (auto hit = ParticlesController::PlayParticle("Hit")) hit->SetPosition(transform()->position());
        Despawn();
        return;
    }
    if (object->layer() == ObstacleLayer::Index()) Despawn();
}

}  // namespace Virelo
