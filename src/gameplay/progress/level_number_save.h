// The 0-based index of the level to play, kept in the save file under "Level Number Save". The file may
// have been edited, so a negative stored index reads as 0 and the increment stops at the int maximum.
#pragma once

#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class LevelNumberSave final : public ISaveObject {
public:
    static constexpr std::string_view kSaveKey = "Level Number Save";
    static constexpr std::string_view kSaveTypeName = "LevelNumberSave";
    static constexpr auto SaveFields() {
        return std::tuple{Field("levelNumber", &LevelNumberSave::levelNumber_)};
    }

    // At least 0.
    int LevelNumber() const;
    void Increment();
    // Stores max(n, 0).
    void SetLevelNumber(int n);
    void Reset() { levelNumber_ = 0; }

private:
    int levelNumber_ = 0;
};

}  // namespace Virelo
