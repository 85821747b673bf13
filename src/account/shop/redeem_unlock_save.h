// Which accounts unlocked redeem on this device, kept in the save file under "redeem_unlock_save": the
// marker of each (never an account id itself), and the device-wide flag older builds kept, moved to the
// account at the next progress load.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class RedeemUnlockSave final : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "RedeemUnlockSave";
    static constexpr auto SaveFields() {
        return std::tuple{Field("wasUnlocked", &RedeemUnlockSave::wasUnlocked),
                          Field("unlockedAccounts", &RedeemUnlockSave::unlockedAccounts)};
    }

    bool wasUnlocked = false;
    std::vector<std::string> unlockedAccounts;
};

}  // namespace Virelo
