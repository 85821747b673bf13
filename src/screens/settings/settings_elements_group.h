// A settings row that holds other rows (a line of toggles): it counts toward the panel's height only while
// one of them is shown.
#pragma once

#include "engine/core/component.h"

namespace Virelo {

class SettingsElementsGroup : public Engine::Component {
    ENGINE_COMPONENT(SettingsElementsGroup, "Virelo.SettingsElementsGroup")
public:
    // Looks at the direct children only.
    bool IsAnyChildActive() const;
};

}  // namespace Virelo
