// The desktop's credential store: the keyring when one answers, else owner-only files. The choice is made
// on first use (so a game that never touches secrets never talks to D-Bus) and kept for the life of the
// object. Falling back logs one warning per process; the chosen store is named in one log line.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/i_credential_store.h"

namespace Engine {

class DesktopCredentialStore final : public ICredentialStore {
public:
    using KeyringProbe = std::function<PlatformResult()>;
    using KeyringFactory = std::function<std::unique_ptr<ICredentialStore>()>;

    // `fileFolder` is where the fallback keeps its files. The probe and factory default to the Secret
    // Service; tests pass their own so they never touch the user's real keyring.
    explicit DesktopCredentialStore(std::filesystem::path fileFolder, KeyringProbe probe = {},
                                    KeyringFactory keyring = {});

    PlatformResult Store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Load(const std::string& key) override;
    PlatformResult Delete(const std::string& key) override;
    std::string Describe() override;

private:
    ICredentialStore& Backend();

    std::filesystem::path fileFolder_;
    KeyringProbe probe_;
    KeyringFactory keyring_;
    std::unique_ptr<ICredentialStore> backend_;
};

}  // namespace Engine
