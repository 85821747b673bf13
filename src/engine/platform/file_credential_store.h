// Fallback secret store for machines without a keyring: one file per key in a folder only the owner can
// enter (0700), each file owner-only (0600) and replaced atomically. The file name is the hex encoding of
// the key, so no key can name a path outside the folder. Symbolic links are refused everywhere: the folder
// and the files are opened with O_NOFOLLOW, so a planted link is neither followed nor replaced; a file that
// is not regular (a FIFO) is refused without waiting on it. Keys are
// limited to kMaxKeyBytes so the encoded name (plus the writer's temporary suffix) fits NAME_MAX.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/atomic_file_writer.h"
#include "engine/platform/i_credential_store.h"
#include "engine/platform/unique_fd.h"

namespace Engine {

class FileCredentialStore final : public ICredentialStore {
public:
    static constexpr size_t kMaxKeyBytes = 100;
    // Tokens are a few hundred bytes; a larger file is not one of ours and is not read.
    static constexpr size_t kMaxSecretBytes = size_t{64} << 10;

    explicit FileCredentialStore(std::filesystem::path folder);

    PlatformResult Store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Load(const std::string& key) override;
    PlatformResult Delete(const std::string& key) override;
    std::string Describe() override;

    // The file that holds `key` (whether or not it exists); for tests and diagnostics.
    std::filesystem::path PathFor(const std::string& key) const;
    static std::string FileNameFor(const std::string& key);

private:
    // Creates the folder if needed, opens it without following links, and insists on owner and mode.
    PlatformResult OpenFolder(UniqueFd& folder) const;
    static PlatformResult CheckKey(const std::string& key);

    std::filesystem::path folder_;
    AtomicFileWriter writer_;
};

}  // namespace Engine
