/*
 * Tells whether a group has a row to show, going by each child's own active flag; a group without
 * children has none.
 */
#include "screens/settings/settings_elements_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Virelo {

bool SettingsElementsGroup::IsAnyChildActive() const {
    const auto& children = transform()->children();
    return std::any_of(children.begin(), children.end(),
                       [](const Engine::Transform* child) { return child->gameObject()->activeSelf(); });
}

}  // namespace Virelo
