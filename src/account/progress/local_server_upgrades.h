// The server upgrades in force until the purchases install theirs: the values set the local upgrades to
// the nearest stage; the levels are not kept, since nothing here asks for them.
#pragma once

#include "account/progress/i_server_upgrades.h"

namespace Virelo {

class LocalServerUpgrades final : public IServerUpgrades {
public:
    void ClearServerLevels() override {}
    void SetServerLevels(const nlohmann::json& /*levels*/) override {}
    // Each value sent, as a number, picks its upgrade's nearest stage; health rounds halves to even.
    void ApplyServerValues(const nlohmann::json& values) override;
};

}  // namespace Virelo
