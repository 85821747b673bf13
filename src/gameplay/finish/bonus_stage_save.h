// Which bonus stage comes next, kept in the save file under "Bonus Stage Save": bonusStageId counts the
// second finishes crossed so far, and the spawner shows the stage at that count modulo the number of
// stages. The file may have been edited, so the stage index is read as a non-negative remainder, and the
// count starts over from 0 rather than overflowing at the int maximum. bonusStageProgress is kept as
// stored; the game does not write it.
#pragma once

#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class BonusStageSave final : public ISaveObject {
public:
    static constexpr std::string_view kSaveKey = "Bonus Stage Save";
    static constexpr std::string_view kSaveTypeName = "BonusStageSave";
    static constexpr auto SaveFields() {
        return std::tuple{Field("bonusStageId", &BonusStageSave::bonusStageId),
                          Field("bonusStageProgress", &BonusStageSave::bonusStageProgress)};
    }

    int bonusStageId = 0;
    float bonusStageProgress = 0.0f;

    int BonusStageId() const { return bonusStageId; }
    void SetBonusStageId(int id) { bonusStageId = id; }
    float Progress() const { return bonusStageProgress; }
    void SetProgress(float progress) { bonusStageProgress = progress; }

    // One more second finish crossed.
    void CountStagePlayed();
    // bonusStageId mod count in [0, count); 0 when count is not positive.
    int StageIndex(int count) const;
};

}  // namespace Virelo
