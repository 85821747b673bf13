// The game's multicast events: handlers subscribe and stay until their Subscription goes.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/event/event.h"

namespace Virelo {

using SimpleEvent = Engine::Event<>;
using SimpleBoolEvent = Engine::Event<bool>;
using SimpleIntEvent = Engine::Event<int>;
using SimpleFloatEvent = Engine::Event<float>;
using SimpleStringEvent = Engine::Event<const std::string&>;
using SimpleVector2Event = Engine::Event<const glm::vec2&>;

}  // namespace Virelo
