// The red hit flash of a road object: its renderer's emission goes to red and back over 0.15 s with the
// "Reversable Bounce" easing, then is cleared. The renderer's own material copy carries it, so one hit
// never lights every object that shares the look.
#pragma once

#include "engine/render/renderer.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class HitFlash {
public:
    static constexpr float kDuration = 0.15f;
    static constexpr const char* kProperty = "_EmissionColor";
    static constexpr const char* kEasing = "Reversable Bounce";

    // No case for a missing renderer.
    static TweenCaseHandle Start(Engine::Renderer* renderer);
};

}  // namespace Virelo
