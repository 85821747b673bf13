// Fits the pages' safe panels to the screen's safe area. The controller holds one and initialises it with
// the pages; fitting the panels is not built yet.
#pragma once

namespace Virelo {

class NotchSaveArea {
public:
    // Becomes the instance and applies the safe area; for now it does nothing.
    void Init() {}
};

}  // namespace Virelo
