// Process-wide events of the game and its account layer: any code may raise them, and handlers subscribe
// while they are enabled. Every event is cleared at the earliest start-up stage.
#pragma once

#include "framework/callbacks/simple_events.h"

namespace Virelo {

class GameEvents {
public:
    // A counted win of a level; raised by the game controller.
    static SimpleEvent& OnLevelCompleted();
    // The account's token balance; raised by the network manager when a login completes, a guest
    // session starts (0), the points are set or fetched, and by a logout or a token transfer.
    static SimpleIntEvent& OnPointsChanged();
    // The Money balance; raised by upgrade and token purchases, redeems, transfers and a logout (0).
    static SimpleIntEvent& OnCashChanged();
    // The text to show; raised by the network manager when a login completes or a guest session starts.
    static SimpleStringEvent& OnLoginSucceeded();
    // The failure text for the player; raised by the login routines.
    static SimpleStringEvent& OnLoginFailed();
    // Why a login is needed; raised by the guest profile when a guest touches an account-only feature.
    static SimpleStringEvent& OnLoginRequested();
    // Whether the player now plays as a guest; raised when a guest session starts or ends.
    static SimpleBoolEvent& OnGuestModeChanged();

    static void ResetStatics();
};

}  // namespace Virelo
