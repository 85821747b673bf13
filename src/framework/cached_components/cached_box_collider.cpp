/*
 * Copies a box collider's trigger flag, center and size into plain fields, and writes them back to
 * that collider or another.
 */
#include "framework/cached_components/cached_box_collider.h"

namespace Virelo {

void CachedBoxCollider::Apply(Engine::BoxCollider& collider) const {
    collider.SetIsTrigger(isTrigger);
    collider.SetCenter(center);
    collider.SetSize(size);
}

void CachedBoxCollider::Cache(Engine::BoxCollider& collider) {
    isTrigger = collider.isTrigger();
    center = collider.center();
    size = collider.size();
}

}  // namespace Virelo
