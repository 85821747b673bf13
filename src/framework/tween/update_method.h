// The engine step that advances a tween case, and so the bucket it lives in.
#pragma once

namespace Virelo {

enum class UpdateMethod : int { Update = 0, FixedUpdate = 1, LateUpdate = 2 };
inline constexpr int kUpdateMethodCount = 3;

}  // namespace Virelo
