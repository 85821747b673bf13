// Points the game about to start at an in-process stand-in backend, as `make play` does: the real HTTP
// client trusting the stand-in's certificate, both hosts on its URL and its field-cipher key.
#pragma once

#include "app/command_line.h"
#include "app/game_app.h"
#include "backend/stand_in_server.h"
#include "engine/platform/platform_services.h"

namespace Virelo {

// `longestTimeoutSeconds` caps every request's time-out (0: each request's own), for tests of a server
// that never answers.
inline void UseStandInBackend(const Backend::StandInServer& server, double longestTimeoutSeconds = 0.0) {
    Engine::PlatformServices::UseRealHttpInFakes(server.CaFile(), longestTimeoutSeconds);
    CommandLineOptions options;
    options.standInBackend = server.BaseUrl();
    options.backendKeyFile = server.KeyFile().string();
    ApplyDeployment(options);
}

}  // namespace Virelo
