// Where the progress sync hands the server's upgrade levels and values that a load or a save answer
// carries. The upgrade purchases keep the levels and sit above this module (they ask whether the progress
// is ready), so they are reached through this interface, which the account links install. The objects are
// passed as the server sent them ("damage", "fireAt", "health").
#pragma once

#include <nlohmann/json.hpp>

namespace Virelo {

class IServerUpgrades {
public:
    virtual ~IServerUpgrades() = default;
    // A new load: the levels of the previous one are forgotten.
    virtual void ClearServerLevels() = 0;
    virtual void SetServerLevels(const nlohmann::json& levels) = 0;
    virtual void ApplyServerValues(const nlohmann::json& values) = 0;
};

}  // namespace Virelo
