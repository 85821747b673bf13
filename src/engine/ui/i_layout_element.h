// What a layout group asks of a child: its minimum, preferred and flexible sizes. A negative value means
// "no opinion" (the group then uses the next source: the child's rect, or 0).
#pragma once

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() { return -1.0f; }
    virtual float MinHeight() { return -1.0f; }
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight() = 0;
    virtual float FlexibleWidth() { return -1.0f; }
    virtual float FlexibleHeight() { return -1.0f; }
};

}  // namespace Engine
