// An icon and a value text side by side, the pair centred on the row's anchor: a hidden icon or text
// takes no room, so a lone icon or a lone value stands in the middle. The arrangement is worked out again
// only when the text or what is shown changes (world labels change their value on a hit, not every
// frame), so a road full of labels costs a comparison each per frame.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Virelo {

class IconValueRow : public Engine::Component {
    ENGINE_COMPONENT(IconValueRow, "Virelo.IconValueRow")
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> value;
    float spacing = 10.0f;

    // Places the icon and the text now.
    void Arrange();

    void LateUpdate() override;

private:
    std::string arrangedText_;
    bool arranged_ = false;
    bool iconShown_ = false;
    bool valueShown_ = false;
};

}  // namespace Virelo
