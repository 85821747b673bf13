// Whether the monetization module is active. The answer lives in the monetization layer, above this one,
// so that layer installs the query at start-up; until it does, the module counts as inactive.
#pragma once

#include <functional>

namespace Virelo {

class MonetizationState {
public:
    static void SetModuleActiveQuery(std::function<bool()> query);
    static bool IsModuleActive();
};

}  // namespace Virelo
