#pragma once

#include "backend/backend_state.h"
#include "backend/route_table.h"

namespace Backend {

// The progress calls under /api/v2/shooter: the load by token (/me/progress) and by account id in the
// path (/getShooterProgress/ID, the older path: a bearer is optional there, but one that is sent must be
// that account's), both 404 "PROGRESS_NOT_FOUND" for a player with nothing saved; and the save (POST
// /progress, fields enciphered, the bearer's account only; rules in ProgressSave).
class ProgressRoutes {
public:
    static void Register(RouteTable& table, BackendState& state);
};

}  // namespace Backend
