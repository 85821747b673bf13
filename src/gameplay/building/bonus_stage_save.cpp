/*
 * Wraps the saved id into the range 0 to count - 1, whatever its sign.
 */
#include "gameplay/building/bonus_stage_save.h"

namespace Virelo {

int BonusStageSave::StageIndex(int count) const {
    if (count <= 0) return 0;
    const int remainder = bonusStageId % count;
    // In C++ the remainder takes the sign of the id: -1 with 3 stages gives -1, which becomes 2.
    return remainder < 0 ? remainder + count : remainder;
}

}  // namespace Virelo
