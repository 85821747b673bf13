// What every pool offers: a name it is registered under, a one-time registration, and objects handed out
// by reuse. A pool never takes an object back: the user deactivates it, and the next get reuses it.
#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Virelo {

class IPool {
public:
    virtual ~IPool() = default;

    virtual const std::string& Name() const = 0;
    // Registers the pool; does nothing once it has succeeded.
    virtual void Init() = 0;
    // An active object, or null (a capped, full pool; a pool that cannot initialise).
    virtual Engine::GameObject* GetObject() = 0;
    // Creates inactive objects until the pool holds count.
    virtual void FillTo(int count) = 0;
    virtual void ReturnAll(bool resetParent) = 0;
    // Destroys every object; the pool stays registered.
    virtual void Clear() = 0;
};

}  // namespace Virelo
