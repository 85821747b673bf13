/*
 * Counts bonus stages played and maps the count onto a rotating stage index.
 */
#include "gameplay/finish/bonus_stage_save.h"

#include <limits>

namespace Virelo {

void BonusStageSave::CountStagePlayed() {
    bonusStageId = bonusStageId == std::numeric_limits<int>::max() ? 0 : bonusStageId + 1;
}

int BonusStageSave::StageIndex(int count) const {
    if (count <= 0) return 0;
    // The remainder keeps the sign: -1 with 3 stages gives -1, shifted to 2.
    const int remainder = bonusStageId % count;
    return remainder < 0 ? remainder + count : remainder;
}

}  // namespace Virelo
