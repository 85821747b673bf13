// Data folder resolution and creation. Creation walks the absolute path from the root and makes each
// missing component with mkdir(0700), then chmods the ones it made so the umask cannot widen or narrow
// them. EEXIST from a concurrent creator is fine as long as the entry is a directory. The write probe is
// `.write-probe-<pid>`, made with O_EXCL and unlinked at once; the mode bits alone cannot tell (root
// writes anywhere but on a read-only file system).
#include "engine/platform/app_data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr const char* kAppFolderName = "kestrun";

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

std::string PasswdHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    if (!IsSet(found->pw_dir)) return {};
    return found->pw_dir;
}

PlatformResult MakeOne(const std::filesystem::path& folder) {
    if (mkdir(folder.c_str(), 0700) == 0) {
        if (chmod(folder.c_str(), 0700) != 0) {
            return PlatformResult::Failure(
                fmt::format("cannot set mode 0700 on {}: {}", folder.string(), std::strerror(errno)));
        }
        return PlatformResult::Success();
    }
    const int error = errno;
    struct stat info {};
    if (error == EEXIST && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return PlatformResult::Success();
    }
    if (error == EEXIST) {
        return PlatformResult::Failure(fmt::format("{} exists and is not a folder", folder.string()));
    }
    return PlatformResult::Failure(
        fmt::format("cannot create {}: {}", folder.string(), std::strerror(error)));
}

}  // namespace

std::filesystem::path AppDataFolder::Resolve(const std::string& overridePath, const char* xdgDataHome,
                                             const char* home) {
    if (!overridePath.empty()) return overridePath;
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / kAppFolderName;
    }
    if (IsSet(home)) return std::filesystem::path(home) / ".local" / "share" / kAppFolderName;
    return {};
}

std::filesystem::path AppDataFolder::ResolveFromEnvironment(const std::string& overridePath) {
    const char* home = std::getenv("HOME");
    const std::string passwdHome = IsSet(home) ? std::string() : PasswdHome();
    return Resolve(overridePath, std::getenv("XDG_DATA_HOME"), IsSet(home) ? home : passwdHome.c_str());
}

PlatformResult AppDataFolder::Ensure(const std::filesystem::path& folder) {
    if (folder.empty()) return PlatformResult::Failure("no data folder is known (HOME is not set)");
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error).lexically_normal();
    if (error)
        return PlatformResult::Failure(
            fmt::format("cannot resolve {}: {}", folder.string(), error.message()));

    std::filesystem::path prefix;
    for (const std::filesystem::path& part : absolute) {
        if (part.empty()) continue;  // trailing separator
        prefix /= part;
        if (prefix == prefix.root_path()) continue;
        PlatformResult made = MakeOne(prefix);
        if (!made) return made;
    }
    return PlatformResult::Success();
}

PlatformResult AppDataFolder::CheckWritable(const std::filesystem::path& folder) {
    if (PlatformResult ensured = Ensure(folder); !ensured) return ensured;
    const std::filesystem::path probe = folder / fmt::format(".write-probe-{}", static_cast<long>(getpid()));
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return PlatformResult::Failure(
            fmt::format("cannot create a file in {}: {}", folder.string(), std::strerror(errno)));
    }
    close(fd);
    unlink(probe.c_str());
    return PlatformResult::Success();
}

}  // namespace Engine
