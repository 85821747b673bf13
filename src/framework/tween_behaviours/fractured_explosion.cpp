/*
 * Init records the children of the fractured object with their parent, body and local pose,
 * Explode detaches and launches those records, and Restore brings them home. The three share
 * exploded_, which blocks a second blast and tells Init to put the pieces back before listing them
 * again. Init has to run before Explode, since with no records a blast swaps the two objects but
 * moves no piece.
 */
#include "framework/tween_behaviours/fractured_explosion.h"

#include <glm/geometric.hpp>

#include "engine/log/debug.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {
namespace {

constexpr float kMinDirectionLength = 0.00001f;

void SetActiveIfAny(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

// The piece must not be null, as it is dereferenced at once. Its parent may be: a piece recorded
// as a root is left without a parent by Restore.
FracturedExplosion::FractureData::FractureData(Engine::Transform* piece)
    : piece_(piece->gameObject(), piece),
      parent_(piece->parent() != nullptr ? piece->parent()->gameObject() : nullptr, piece->parent()),
      rigidbody_(piece->gameObject()->GetComponent<Engine::Rigidbody>()),
      localPosition_(piece->localPosition()),
      localEulerAngles_(piece->localEulerAngles()) {}

void FracturedExplosion::FractureData::Explode(glm::vec3 point, float force, float scaleDuration,
                                               float scaleDelay, Ease::Type scaleEasing) {
    Engine::Transform* piece = piece_.Get();
    if (piece == nullptr) return;
    piece->SetParent(nullptr, true);
    const glm::vec3 offset = piece->position() - point;
    const float length = glm::length(offset);
    // A piece sitting on the blast point has no direction, so it gets no push instead of a
    // division by zero. Otherwise an offset of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8),
    // which a force of 500 turns into (300, 0, 400).
    const glm::vec3 direction = length > kMinDirectionLength ? offset / length : glm::vec3(0.0f);
    if (Engine::Rigidbody* body = rigidbody_.Get()) body->AddForce(direction * force);
    scaleCase_ = TransformTweenCases::ScaleTo(piece, 0.0f, scaleDuration, scaleDelay);
    scaleCase_.SetEasing(scaleEasing);
}

void FracturedExplosion::FractureData::Restore() {
    // The shrink has to stop before the scale is set below, or its next step would overwrite it.
    TweenExtensions::KillIfActive(scaleCase_);
    if (Engine::Rigidbody* body = rigidbody_.Get()) body->SetVelocity(glm::vec3(0.0f));
    Engine::Transform* piece = piece_.Get();
    if (piece == nullptr) return;
    piece->SetParent(parent_.Get(), false);
    // Local values are relative to the parent, so they are written only after the recorded parent
    // is back in place.
    piece->SetLocalPosition(localPosition_);
    piece->SetLocalEulerAngles(localEulerAngles_);
    piece->SetLocalScale(glm::vec3(1.0f));
}

void FracturedExplosion::Init() {
    // Pieces blown out of the fractured object are no longer its children: put them back before recording.
    if (exploded_) Restore();
    // Dropping the old records keeps a repeated Init from listing the same child twice.
    pieces_.clear();
    if (Engine::GameObject* fractured = fracturedObject.Get()) {
        for (Engine::Transform* piece : fractured->transform()->children())
            pieces_.emplace_back(piece);
    } else {
        Engine::Debug::LogWarning("[FracturedExplosion] There is no fractured object to record pieces from");
    }
    ShowWhole();
}

void FracturedExplosion::Explode(SimpleCallback callback) {
    const Engine::GameObject* fractured = fracturedObject.Get();
    const glm::vec3 point = fractured != nullptr ? fractured->transform()->position() : glm::vec3(0.0f);
    Explode(point, std::move(callback));
}

void FracturedExplosion::Explode(glm::vec3 point, SimpleCallback callback) {
    if (exploded_) return;
    exploded_ = true;
    SetActiveIfAny(solidObject, false);
    SetActiveIfAny(fracturedObject, true);
    for (FractureData& piece : pieces_)
        piece.Explode(point, force, scaleDuration, scaleDelay, scaleEasing);
    // With the default values the callback waits 0.3 + 0.3 = 0.6, which is when the shrinks end.
    // The handle is kept so that Restore can cancel it.
    if (callback) delayedCall_ = Tween::DelayedCall(scaleDuration + scaleDelay, std::move(callback));
}

void FracturedExplosion::Restore() {
    for (FractureData& piece : pieces_)
        piece.Restore();
    ShowWhole();
    TweenExtensions::KillIfActive(delayedCall_);
}

void FracturedExplosion::ShowWhole() {
    SetActiveIfAny(solidObject, true);
    SetActiveIfAny(fracturedObject, false);
    exploded_ = false;
}

}  // namespace Virelo
