/*
 * Reads a transform's world position, world rotation and local scale into plain fields, and sets
 * them again on a given transform.
 */
#include "framework/cached_components/cached_transform.h"

namespace Virelo {

void CachedTransform::Apply(Engine::Transform& transform) const {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(scale);
}

void CachedTransform::Cache(Engine::Transform& transform) {
    position = transform.position();
    rotation = transform.rotation();
    scale = transform.localScale();
}

}  // namespace Virelo
