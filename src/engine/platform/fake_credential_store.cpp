/*
 * Backs the credential interface with a map that lives as long as the object. Store tests the key
 * before the failure switch, so an empty key reports its own error; Load and Delete ignore the
 * switch.
 */
#include "engine/platform/fake_credential_store.h"

namespace Engine {

PlatformResult FakeCredentialStore::Store(const std::string& key, const std::string& secret) {
    if (key.empty()) return PlatformResult::Failure("credential key is empty");
    if (failStores_) return PlatformResult::Failure(failReason_);
    secrets_[key] = secret;
    return PlatformResult::Success();
}

std::optional<std::string> FakeCredentialStore::Load(const std::string& key) {
    const auto found = secrets_.find(key);
    if (found == secrets_.end()) return std::nullopt;
    return found->second;
}

PlatformResult FakeCredentialStore::Delete(const std::string& key) {
    if (key.empty()) return PlatformResult::Failure("credential key is empty");
    // Erasing an absent key does nothing, so deleting twice still succeeds.
    secrets_.erase(key);
    return PlatformResult::Success();
}

}  // namespace Engine
