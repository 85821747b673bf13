#pragma once

#include "backend/server_settings.h"
#include "backend/settable_clock.h"
#include "backend/store.h"

namespace Backend {

// What the routes share: the stored state, the clock tokens expire on and the run-time settings.
struct BackendState {
    Store& store;
    SettableClock& clock;
    ServerSettings& settings;
};

}  // namespace Backend
