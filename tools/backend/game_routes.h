#pragma once

#include "backend/backend_state.h"
#include "backend/route_table.h"

namespace Backend {

// The game calls under /api/v1/game: the points (token balance) fetch and the version check.
class GameRoutes {
public:
    static void Register(RouteTable& table, BackendState& state);
};

}  // namespace Backend
