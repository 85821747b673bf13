// The player's haptics switch, kept in the save file under "haptic"; on until switched off.
#pragma once

#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class HapticSave : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "HapticSave";
    static constexpr auto SaveFields() { return std::tuple{Field("IsActive", &HapticSave::IsActive)}; }

    bool IsActive = true;

    void Flush() override {}
};

}  // namespace Virelo
