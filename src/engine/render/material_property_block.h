// Per-renderer values drawn over its material's: a renderer given a block draws the block's "_Color" and
// "_EmissionColor" where set, and its material's otherwise, so many renderers can share one material and
// still differ (a flash on one character) without each copying it.
#pragma once

#include "engine/render/shader_properties.h"

namespace Engine {

class MaterialPropertyBlock : public ShaderProperties {};

}  // namespace Engine
