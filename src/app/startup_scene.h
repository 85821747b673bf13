// The first scene: the start-up object (the Initializer, with the event system under it, both kept across
// loads), the loading screen, and the system-message template that the start-up module copies.
#pragma once

#include <memory>

namespace Virelo {

class ProjectInitSettings;

void BuildStartupScene(const std::shared_ptr<ProjectInitSettings>& settings);

}  // namespace Virelo
