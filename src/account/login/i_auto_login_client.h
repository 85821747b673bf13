// The logins a stored last login can start, implemented by the network manager above this module.
#pragma once

#include <string>

namespace Virelo {

class IAutoLoginClient {
public:
    virtual ~IAutoLoginClient() = default;
    virtual void LoginWithCode(const std::string& code, bool autoLogin) = 0;
    // The session key login with the auto-login flag on.
    virtual void AutoLogin(const std::string& userName, int secretKey) = 0;
};

}  // namespace Virelo
