// A snapshot of a component's settings: Cache reads them from a component, Apply writes them into one.
#pragma once

namespace Virelo {

template <typename Component>
class ICachedComponent {
public:
    virtual ~ICachedComponent() = default;
    virtual void Apply(Component& component) const = 0;
    virtual void Cache(Component& component) = 0;
};

}  // namespace Virelo
