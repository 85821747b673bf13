// What the monetization layer wires before the first scene: its init module type, and the answers the
// framework asks it for (whether a banner may take its strip at the bottom of the screen, whether forced
// ads are on, whether the module is active). The app calls it once after the earliest start-up stage.
#pragma once

namespace Virelo {

class MonetizationModules {
public:
    static void Register();
};

}  // namespace Virelo
