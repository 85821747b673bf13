// A full-screen cover over the UI that can be faded or slid in and out. The controller sets it up when it
// initialises and unloads it when it is destroyed; the panels are not built yet.
#pragma once

namespace Virelo {

class UIController;

class Overlay {
public:
    // Finds or makes the cover panel under the controller; for now it does nothing.
    static void Init(UIController& /*controller*/) {}
    // Releases the current panel; for now it does nothing.
    static void Unload() {}
};

}  // namespace Virelo
