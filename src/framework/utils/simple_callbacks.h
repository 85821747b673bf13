// The game's multicast callbacks: handlers subscribe and stay until their Subscription goes.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/event/event.h"

namespace Virelo {

using SimpleCallback = Engine::Event<>;
using SimpleBoolCallback = Engine::Event<bool>;
using SimpleIntCallback = Engine::Event<int>;
using SimpleFloatCallback = Engine::Event<float>;
using SimpleStringCallback = Engine::Event<const std::string&>;
using SimpleVector2Callback = Engine::Event<const glm::vec2&>;

}  // namespace Virelo
