// Overrides what a layout group reads from a child: sizes set here (non-negative) win over the child's
// own (a Text's measured size, a nested group's). ignoreLayout leaves the child out of the layout.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/i_layout_element.h"

namespace Engine {

class LayoutElement : public Component, public ILayoutElement {
    ENGINE_COMPONENT(LayoutElement, "Engine.LayoutElement")
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    float MinWidth() override { return minWidth; }
    float MinHeight() override { return minHeight; }
    float PreferredWidth() override { return preferredWidth; }
    float PreferredHeight() override { return preferredHeight; }
    float FlexibleWidth() override { return flexibleWidth; }
    float FlexibleHeight() override { return flexibleHeight; }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine
