// Exact overlap of two placed shapes: true when they share interior, so shapes that merely touch (lane
// tiles laid edge to edge on whole-metre positions) do not overlap.
#pragma once

#include "engine/physics/world_shape.h"

namespace Engine {

bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace Engine
