// The game's single-handler callbacks: one function, called once when the thing it waits for happens
// (a tween completes, a page closes). An empty one is not called.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

namespace Virelo {

using SimpleCallback = std::function<void()>;
using SimpleBoolCallback = std::function<void(bool)>;
using SimpleIntCallback = std::function<void(int)>;
using SimpleFloatCallback = std::function<void(float)>;
using SimpleStringCallback = std::function<void(const std::string&)>;
using SimpleVector2Callback = std::function<void(const glm::vec2&)>;

}  // namespace Virelo
