#pragma once

#include "backend/backend_state.h"
#include "backend/route_table.h"

namespace Backend {

// The legacy login host's one call, /apk/v2/shootergameLogin: a key login (`androidKey` a JSON number)
// or a code login, both for the game "KESTRUN". It answers in its own shape, `{status, message, data}`,
// with the token balance as text and a platform token the client swaps on /auth/login. It takes no
// common headers.
class LegacyLoginRoutes {
public:
    static void Register(RouteTable& table, BackendState& state);
};

}  // namespace Backend
