// What a health bar reads.
#pragma once

namespace Virelo {

class IHealth {
public:
    virtual ~IHealth() = default;
    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
};

}  // namespace Virelo
