// In-memory credential store for tests; its stores can be switched to fail, so tests can drive callers'
// failure paths.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/i_credential_store.h"

namespace Engine {

class FakeCredentialStore final : public ICredentialStore {
public:
    PlatformResult Store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Load(const std::string& key) override;
    PlatformResult Delete(const std::string& key) override;
    std::string Describe() override { return "in-memory credential store"; }

    // While on, every Store() fails with `reason` and keeps nothing.
    void FailStores(bool fail, std::string reason = "simulated credential store failure") {
        failStores_ = fail;
        failReason_ = std::move(reason);
    }

private:
    bool failStores_ = false;
    std::string failReason_;
    std::map<std::string, std::string> secrets_;
};

}  // namespace Engine
