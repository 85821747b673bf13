/*
 * Copies a sphere collider's trigger flag, center and radius into plain fields, and writes them to
 * whichever collider Apply is given.
 */
#include "framework/cached_components/cached_sphere_collider.h"

namespace Virelo {

void CachedSphereCollider::Apply(Engine::SphereCollider& collider) const {
    collider.SetIsTrigger(isTrigger);
    collider.SetCenter(center);
    collider.SetRadius(radius);
}

void CachedSphereCollider::Cache(Engine::SphereCollider& collider) {
    isTrigger = collider.isTrigger();
    center = collider.center();
    radius = collider.radius();
}

}  // namespace Virelo
