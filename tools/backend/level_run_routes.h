#pragma once

#include "backend/backend_state.h"
#include "backend/route_table.h"

namespace Backend {

// POST /api/v2/shooter/startLevel: `accountId`, `gameId` and `levelNo` enciphered, in this order, for the
// bearer's account; the run itself is LevelRunStart's.
class LevelRunRoutes {
public:
    static void Register(RouteTable& table, BackendState& state);
};

}  // namespace Backend
