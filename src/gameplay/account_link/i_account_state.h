// The player's account state as the game reads it. The account layer above implements it from its
// network manager and installs it at start-up (AccountState::Install).
#pragma once

namespace Virelo {

class IAccountState {
public:
    virtual ~IAccountState() = default;
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsGuest() const = 0;
};

}  // namespace Virelo
