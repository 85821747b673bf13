// A heal pickup: an item pickup whose data heals the whole squad.
#pragma once

#include "gameplay/drops/item_drop_behaviour.h"

namespace Virelo {

class HealDropBehaviour : public ItemDropBehaviour {
    ENGINE_COMPONENT(HealDropBehaviour, "Virelo.HealDropBehaviour")
};

}  // namespace Virelo
