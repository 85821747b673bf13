// In-memory credential store for tests.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/i_credential_store.h"

namespace Engine {

class FakeCredentialStore final : public ICredentialStore {
public:
    PlatformResult Store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Load(const std::string& key) override;
    PlatformResult Delete(const std::string& key) override;
    std::string Describe() override { return "in-memory credential store"; }

private:
    std::map<std::string, std::string> secrets_;
};

}  // namespace Engine
