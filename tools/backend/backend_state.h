#pragma once

#include "backend/field_cipher.h"
#include "backend/progress_store.h"
#include "backend/server_settings.h"
#include "backend/settable_clock.h"
#include "backend/shop_catalog.h"
#include "backend/store.h"

namespace Backend {

// What the routes share: the stored state, the clock tokens and runs expire on, the run-time settings, the
// field cipher and the shop's prices.
struct BackendState {
    Store& store;
    SettableClock& clock;
    ServerSettings& settings;
    ProgressStore& progress;
    const FieldCipher& cipher;
    ShopCatalog& catalog;
};

}  // namespace Backend
