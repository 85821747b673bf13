/*
 * Copies a capsule collider's trigger flag, center, radius and height into plain fields and back;
 * each Cache replaces the whole earlier snapshot.
 */
#include "framework/cached_components/cached_capsule_collider.h"

namespace Virelo {

void CachedCapsuleCollider::Apply(Engine::CapsuleCollider& collider) const {
    collider.SetIsTrigger(isTrigger);
    collider.SetCenter(center);
    collider.SetRadius(radius);
    collider.SetHeight(height);
}

void CachedCapsuleCollider::Cache(Engine::CapsuleCollider& collider) {
    isTrigger = collider.isTrigger();
    center = collider.center();
    radius = collider.radius();
    height = collider.height();
}

}  // namespace Virelo
