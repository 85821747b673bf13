// Remembers the last login for 30 days so that the login panel can log in again at start. The record is
// JSON under "auto_login_data" in the preferences with all five keys, its secret key and login code
// written there as empty texts: the real ones are kept in the credential store under their own keys,
// written, read and deleted together with the record. Neither is ever logged. A process-wide component,
// made on first use. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "account/login/auto_login_data.h"
#include "account/login/i_auto_login_client.h"
#include "framework/singleton/singleton.h"

namespace Virelo {

class AutoLoginManager : public Singleton<AutoLoginManager> {
    ENGINE_COMPONENT(AutoLoginManager, "Virelo.AutoLoginManager")
public:
    static constexpr const char* kPreferencesKey = "auto_login_data";
    static constexpr const char* kSecretKeyCredential = "auto_login.secret_key";
    static constexpr const char* kLoginCodeCredential = "auto_login.login_code";
    static constexpr int kValidDays = 30;

    bool HasData() const;
    // A fresh record stamped now. When the credential store refuses the secrets, nothing is kept.
    void SaveLoginData(const std::string& username, const std::string& secretKey,
                       const std::string& accountId, const std::string& loginCode);
    // None without a record; an expired or damaged record is cleared and gives none.
    std::optional<AutoLoginData> LoadLoginData();
    // A successful login's account id and user name (kept when empty), stamped now; nothing without a record.
    void UpdateStoredLogin(const std::string& accountId, const std::string& userName);
    void ClearData();
    // Logs in again from the stored record through the client: with its login code, else with its secret
    // key (a key that is not an int clears the record). Nothing without a usable record.
    void TryAutoLogin(IAutoLoginClient& client);

private:
    // False (logged, nothing kept) when the credential store refuses a secret.
    bool Write(const AutoLoginData& data);
    void DeleteStored();
    static void SavePreferences();
};

}  // namespace Virelo
