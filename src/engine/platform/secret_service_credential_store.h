// Secrets in the desktop keyring through libsecret's Secret Service client, under the schema
// `org.kestrun.Credentials` with one string attribute, "key". Values go in as binary SecretValues (text/plain
// when they are UTF-8), so any bytes round-trip. Calls are synchronous; they are rare (sign-in, start-up).
#pragma once

#include <optional>
#include <string>

#include "engine/platform/i_credential_store.h"

namespace Engine {

class SecretServiceCredentialStore final : public ICredentialStore {
public:
    static constexpr const char* kSchemaName = "org.kestrun.Credentials";

    // Whether a keyring answers with an unlocked default collection. Without a D-Bus session libsecret
    // fails at once, so this is quick where there is no keyring. A locked keyring counts as absent: storing
    // into it would block on an unlock prompt. The first answer is cached for the whole process.
    static PlatformResult ProbeOnce();

    PlatformResult Store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Load(const std::string& key) override;
    PlatformResult Delete(const std::string& key) override;
    std::string Describe() override;
};

}  // namespace Engine
