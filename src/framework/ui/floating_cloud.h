// Bursts of currency icons flying into a counter. The controller holds one, initialises it with the pages
// and unloads it when it is destroyed; the clouds themselves are not built yet.
#pragma once

namespace Virelo {

class FloatingCloud {
public:
    // Registers the authored cloud kinds; for now it does nothing.
    void Init() {}
    // Stops the running clouds and forgets the kinds; for now it does nothing.
    static void Unload() {}
};

}  // namespace Virelo
