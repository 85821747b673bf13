// A road object that takes itself off the road: back to its pool, or deactivated.
#pragma once

namespace Virelo {

class IClearable {
public:
    virtual ~IClearable() = default;
    virtual void Clear() = 0;
};

}  // namespace Virelo
