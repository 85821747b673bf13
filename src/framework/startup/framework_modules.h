// What the framework wires before the first scene: the init module types its modules own, and the toast
// that shows the save's notices. The app calls it once after the earliest start-up stage has reset them.
#pragma once

namespace Virelo {

class FrameworkModules {
public:
    static void Register();
};

}  // namespace Virelo
