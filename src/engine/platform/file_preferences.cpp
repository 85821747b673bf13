// Lazy load: the first Get/Set/Has/Delete/Save reads the file once. Reading uses O_NOFOLLOW because the
// data folder belongs to the game; a symlink there is unexpected and the writer would refuse it anyway.
#include "engine/platform/file_preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "engine/log/debug.h"
#include "engine/platform/app_data_folder.h"
#include "engine/platform/preferences_json.h"

namespace Engine {
namespace {

struct ReadResult {
    int error = 0;  // errno of the failing call, 0 on success
    std::string bytes;
};

ReadResult ReadWholeFile(const std::filesystem::path& path) {
    ReadResult result;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = errno;
            break;
        }
        if (got == 0) break;
        result.bytes.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return result;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    std::filesystem::path candidate = file.string() + ".damaged";
    for (int n = 1; n < 1000; ++n) {
        std::error_code error;
        if (std::filesystem::symlink_status(candidate, error).type() == std::filesystem::file_type::not_found)
            break;
        candidate = fmt::format("{}.damaged.{}", file.string(), n);
    }
    return candidate;
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path folder, AtomicFileWriter writer)
    : folder_(std::move(folder)), writer_(writer) {}

void FilePreferences::BeforeAccess() {
    if (loaded_) return;
    loaded_ = true;
    Load();
}

void FilePreferences::Load() {
    AtomicFileWriter::RemoveStaleTemporaries(folder_, kFileName);
    const std::filesystem::path file = FilePath();
    ReadResult read = ReadWholeFile(file);
    if (read.error == ENOENT) return;
    if (read.error != 0) {
        saveBlocked_ = fmt::format("{} could not be read ({}), so it is not overwritten", file.string(),
                                   std::strerror(read.error));
        Debug::LogWarningf("[Preferences] {}; starting with empty preferences", saveBlocked_);
        return;
    }
    PreferencesJson::Decoded decoded = PreferencesJson::Decode(read.bytes);
    if (!decoded.ok) {
        SetAside(decoded.error);
        return;
    }
    values_ = std::move(decoded.values);
}

void FilePreferences::SetAside(const std::string& why) {
    const std::filesystem::path file = FilePath();
    const std::filesystem::path aside = FreeAsideName(file);
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        saveBlocked_ =
            fmt::format("{} is damaged and could not be moved aside ({}), so it is not overwritten",
                        file.string(), std::strerror(errno));
        Debug::LogWarningf("[Preferences] {}; damage: {}; starting with empty preferences", saveBlocked_,
                           why);
        return;
    }
    Debug::LogWarningf("[Preferences] {} is damaged ({}); kept it as {} and started with empty preferences",
                       file.string(), why, aside.string());
}

PlatformResult FilePreferences::Save() {
    BeforeAccess();
    if (!saveBlocked_.empty()) return PlatformResult::Failure(saveBlocked_);
    PlatformResult folder = AppDataFolder::Ensure(folder_);
    if (!folder) return folder;
    PlatformResult written = writer_.Write(folder_, kFileName, PreferencesJson::Encode(values_), 0600);
    if (written) MarkSaved();
    if (!written.warning.empty()) Debug::LogWarningf("[Preferences] {}", written.warning);
    return written;
}

}  // namespace Engine
