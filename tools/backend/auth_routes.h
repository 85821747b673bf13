#pragma once

#include "backend/backend_state.h"
#include "backend/route_table.h"

namespace Backend {

// The session calls under /api/v2/shooter/auth: login (by user name and secret key, or by swapping a
// platform token from the legacy login), the rotating refresh and the revoking logout.
class AuthRoutes {
public:
    static void Register(RouteTable& table, BackendState& state);
};

}  // namespace Backend
