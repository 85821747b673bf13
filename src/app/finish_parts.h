// The parts the finish lines, the bonus stages and the scenery need on their templates: the finish
// layer's trigger and particles, the chest with its animator and hinged lid, the stripes and their
// colours and the stage's obstacles with their health and drops (from assets/content/bonus_stages.json),
// and the behaviours that run them.
#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Virelo::FinishParts {

inline constexpr std::string_view kContentFile = "content/bonus_stages.json";

// Builds the parts of the look of that name; a name of no finish, bonus stage or scenery look is ignored.
void Add(Engine::GameObject* root, std::string_view look);

}  // namespace Virelo::FinishParts
