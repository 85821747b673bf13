// Secrets (tokens, account passwords) kept apart from ordinary preferences. Values are never logged, not
// even inside error reasons. Deleting a key that is not there succeeds. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/platform_result.h"

namespace Engine {

class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;

    virtual PlatformResult Store(const std::string& key, const std::string& secret) = 0;
    virtual std::optional<std::string> Load(const std::string& key) = 0;
    virtual PlatformResult Delete(const std::string& key) = 0;
    // Which store is in use, in words fit for a log line ("Secret Service keyring", "owner-only files in …").
    virtual std::string Describe() = 0;
};

}  // namespace Engine
