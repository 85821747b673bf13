// A window that opens over a page. Popups are components (or other objects) that implement this, so the
// controller can keep a weak reference to them.
#pragma once

namespace Virelo {

class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
};

}  // namespace Virelo
