/*
 * Forwards each credential call to one backend, which Backend() picks on the first call and keeps
 * in backend_. The constructor only fills in a missing probe or factory, so even Describe() may be
 * the call that runs the probe. The factory runs only after a successful probe.
 */
#include "engine/platform/desktop_credential_store.h"

#include <atomic>

#include "engine/log/debug.h"
#include "engine/platform/file_credential_store.h"
#include "engine/platform/secret_service_credential_store.h"

namespace Engine {
namespace {

// Shared by all instances in the process, so a second store that falls back does not warn again.
std::atomic<bool> fallbackWarned{false};

}  // namespace

DesktopCredentialStore::DesktopCredentialStore(std::filesystem::path fileFolder, KeyringProbe probe,
                                               KeyringFactory keyring)
    : fileFolder_(std::move(fileFolder)), probe_(std::move(probe)), keyring_(std::move(keyring)) {
    if (!probe_) probe_ = &SecretServiceCredentialStore::ProbeOnce;
    if (!keyring_) keyring_ = [] { return std::make_unique<SecretServiceCredentialStore>(); };
}

ICredentialStore& DesktopCredentialStore::Backend() {
    if (backend_) return *backend_;
    const PlatformResult keyring = probe_();
    if (keyring) {
        backend_ = keyring_();
    } else {
        backend_ = std::make_unique<FileCredentialStore>(fileFolder_);
        // exchange returns the old value, so just one caller sees false, even if two threads
        // arrive together.
        if (!fallbackWarned.exchange(true)) {
            Debug::LogWarningf("[Credentials] the keyring is unavailable ({}); secrets are kept in {}",
                               keyring.reason, backend_->Describe());
        }
    }
    Debug::Logf("[Credentials] using {}", backend_->Describe());
    return *backend_;
}

PlatformResult DesktopCredentialStore::Store(const std::string& key, const std::string& secret) {
    return Backend().Store(key, secret);
}

std::optional<std::string> DesktopCredentialStore::Load(const std::string& key) {
    return Backend().Load(key);
}

PlatformResult DesktopCredentialStore::Delete(const std::string& key) {
    return Backend().Delete(key);
}

std::string DesktopCredentialStore::Describe() {
    return Backend().Describe();
}

}  // namespace Engine
