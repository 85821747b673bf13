// A gate or booster the squad can take. Elements of one row listen to each other through this, so that
// taking one turns the rest of the row off.
#pragma once

namespace Virelo {

class IPickableGameplayElement;

class IPickedUpListener {
public:
    virtual ~IPickedUpListener() = default;
    virtual void OnPickedUp(IPickableGameplayElement& taken) = 0;
};

class IPickableGameplayElement {
public:
    virtual ~IPickableGameplayElement() = default;
    virtual bool IsPickable() const = 0;
    virtual void SetPickable(bool pickable) = 0;
    // The z of the element record that placed it.
    virtual float PositionZ() const = 0;
    virtual void AddPickedUpListener(IPickedUpListener* listener) = 0;
    virtual void RemovePickedUpListener(IPickedUpListener* listener) = 0;
};

}  // namespace Virelo
