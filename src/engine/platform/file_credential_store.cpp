// Every operation re-opens the folder by fd and works relative to it (openat/unlinkat/renameat), so a
// folder swapped for a link between calls is caught at the next open rather than followed.
#include "engine/platform/file_credential_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/log/debug.h"
#include "engine/platform/app_data_folder.h"
#include "engine/platform/regular_file_reader.h"

namespace Engine {

// Touches no disk; the folder is created or checked by the first operation whose key is accepted.
FileCredentialStore::FileCredentialStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Writes two lowercase hex digits per byte, so different keys get different names and no slash or
// dot can appear: "a/b" becomes 612f62. An empty key would give an empty name, which CheckKey
// rules out beforehand in Store, Load and Delete.
std::string FileCredentialStore::FileNameFor(const std::string& key) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name;
    name.reserve(key.size() * 2);
    for (const char c : key) {
        // Without the cast a byte such as 0xE9 could be a negative char, and its shifted value
        // would index before kDigits.
        const auto byte = static_cast<unsigned char>(c);
        name.push_back(kDigits[byte >> 4]);
        name.push_back(kDigits[byte & 0x0F]);
    }
    return name;
}

std::filesystem::path FileCredentialStore::PathFor(const std::string& key) const {
    return folder_ / FileNameFor(key);
}

PlatformResult FileCredentialStore::CheckKey(const std::string& key) {
    if (key.empty()) return PlatformResult::Failure("credential key is empty");
    // Exactly 100 bytes is accepted and encodes to 200 characters; 101 is refused.
    if (key.size() > kMaxKeyBytes) {
        return PlatformResult::Failure(fmt::format("credential key is longer than {} bytes", kMaxKeyBytes));
    }
    return PlatformResult::Success();
}

// The owner and mode checks run on the opened fd rather than on the path, so they describe the
// very folder the caller then works in. Load and Delete come through here too, so even they create
// a missing folder.
PlatformResult FileCredentialStore::OpenFolder(UniqueFd& folder) const {
    PlatformResult parent = AppDataFolder::Ensure(folder_.parent_path());
    if (!parent) return parent;
    // EEXIST is the usual case after the first use; whatever already has the name is judged by the
    // open and fstat below.
    if (mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
        return PlatformResult::Failure(
            fmt::format("cannot create {}: {}", folder_.string(), std::strerror(errno)));
    }
    folder = UniqueFd(open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.Valid()) {
        const int error = errno;
        // O_NOFOLLOW and O_DIRECTORY make open fail with one of these when the name is a link or a
        // plain file.
        if (error == ELOOP || error == ENOTDIR) {
            return PlatformResult::Failure(
                fmt::format("refusing {}: it is a symbolic link or not a folder", folder_.string()));
        }
        return PlatformResult::Failure(
            fmt::format("cannot open {}: {}", folder_.string(), std::strerror(error)));
    }
    struct stat info {};
    if (fstat(folder.Get(), &info) != 0) {
        return PlatformResult::Failure(
            fmt::format("cannot inspect {}: {}", folder_.string(), std::strerror(errno)));
    }
    // Ownership comes before the mode repair: a process running as root could otherwise chmod
    // another user's folder and accept it.
    if (info.st_uid != geteuid()) {
        return PlatformResult::Failure(
            fmt::format("refusing {}: it belongs to another user", folder_.string()));
    }
    // mkdir leaves an existing folder's mode alone and the umask can trim a new one's, so a folder
    // found at 0755, for example, is tightened to 0700 here.
    if ((info.st_mode & 07777) != 0700 && fchmod(folder.Get(), 0700) != 0) {
        return PlatformResult::Failure(
            fmt::format("cannot make {} owner-only: {}", folder_.string(), std::strerror(errno)));
    }
    return PlatformResult::Success();
}

PlatformResult FileCredentialStore::Store(const std::string& key, const std::string& secret) {
    PlatformResult valid = CheckKey(key);
    if (!valid) return valid;
    // The same limit is passed to the read in Load, so an oversized secret is refused now instead
    // of being stored and then refused on reading.
    if (secret.size() > kMaxSecretBytes) {
        return PlatformResult::Failure(
            fmt::format("a secret of {} bytes is more than the {} a credential file may hold", secret.size(),
                        kMaxSecretBytes));
    }
    UniqueFd folder;
    PlatformResult opened = OpenFolder(folder);
    if (!opened) return opened;
    return writer_.WriteAt(folder.Get(), folder_, FileNameFor(key), secret, 0600);
}

// Returns nothing for a bad key, an absent file and a refused one alike; only folder failures and
// read errors other than ENOENT leave a warning.
std::optional<std::string> FileCredentialStore::Load(const std::string& key) {
    if (!CheckKey(key)) return std::nullopt;
    UniqueFd folder;
    if (PlatformResult opened = OpenFolder(folder); !opened) {
        Debug::LogWarningf("[Credentials] {}", opened.reason);
        return std::nullopt;
    }
    const RegularFileReader::Result read =
        RegularFileReader::Read(FileNameFor(key).c_str(), kMaxSecretBytes, folder.Get());
    if (read.error == ENOENT) return std::nullopt;
    if (read.error != 0) {
        Debug::LogWarningf("[Credentials] refused {}: {}", PathFor(key).string(), read.reason);
        return std::nullopt;
    }
    return read.bytes;
}

// An absent file counts as deleted, so the call can be repeated.
PlatformResult FileCredentialStore::Delete(const std::string& key) {
    PlatformResult valid = CheckKey(key);
    if (!valid) return valid;
    UniqueFd folder;
    PlatformResult opened = OpenFolder(folder);
    if (!opened) return opened;
    // unlinkat removes a planted link itself, never its target.
    if (unlinkat(folder.Get(), FileNameFor(key).c_str(), 0) != 0 && errno != ENOENT) {
        return PlatformResult::Failure(
            fmt::format("cannot delete {}: {}", PathFor(key).string(), std::strerror(errno)));
    }
    return PlatformResult::Success();
}

std::string FileCredentialStore::Describe() {
    return fmt::format("owner-only files in {}", folder_.string());
}

}  // namespace Engine
