// Lazy load: the first Get/Set/Has/Delete/Save reads the file once. Reading follows no symbolic link
// because the data folder belongs to the game; a symlink there is unexpected and the writer would refuse
// it anyway.
#include "engine/platform/file_preferences.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "engine/log/debug.h"
#include "engine/platform/app_data_folder.h"
#include "engine/platform/preferences_json.h"
#include "engine/platform/regular_file_reader.h"

namespace Engine {
namespace {

// Tries .damaged, then .damaged.1, .damaged.2 and so on. symlink_status looks at the name itself,
// so a dangling link counts as taken.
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

FilePreferences::FilePreferences(std::filesystem::path folder, AtomicFileWriter writer,
                                 std::shared_ptr<DataFolderLock> lock)
    : folder_(std::move(folder)), writer_(writer), lock_(std::move(lock)) {}

// Without a lock there is nobody to exclude, so the claim succeeds.
PlatformResult FilePreferences::ClaimFolder() const {
    return lock_ == nullptr ? PlatformResult::Success() : lock_->Claim();
}

void FilePreferences::BeforeAccess() {
    if (loaded_) return;
    // Set before the read, so a failed load is not tried again: later calls keep the empty table
    // and any saveBlocked_ reason.
    loaded_ = true;
    Load();
}

void FilePreferences::Load() {
    AtomicFileWriter::RemoveStaleTemporaries(folder_, kFileName);
    const std::filesystem::path file = FilePath();
    RegularFileReader::Result read = RegularFileReader::Read(file.c_str(), kMaxFileSize);
    // No file yet, as on a first start: the table stays empty and saving stays allowed.
    if (read.error == ENOENT) return;
    // What cannot be the game's preferences (a FIFO, a folder, a file far too large) is moved aside like
    // a damaged one; only a file that may be intact but cannot be read blocks saving.
    if (read.error == EINVAL || read.error == EFBIG) {
        SetAside(read.reason);
        return;
    }
    if (read.error != 0) {
        // The text doubles as the flag: once it is non-empty, Save() fails with it, since writing
        // the empty table would destroy a file that may be intact. Nothing here clears it.
        saveBlocked_ =
            fmt::format("{} could not be read ({}), so it is not overwritten", file.string(), read.reason);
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
    // Renaming changes the folder, so it needs the claim first. If that is refused, saving stays
    // blocked for this object's lifetime, even if the lock later frees up, because the damaged
    // file is still in place.
    if (PlatformResult claimed = ClaimFolder(); !claimed) {
        saveBlocked_ = claimed.reason;
        Debug::LogWarningf(
            "[Preferences] {} is damaged ({}) and left as it is: {}; starting with empty preferences",
            file.string(), why, claimed.reason);
        return;
    }
    const std::filesystem::path aside = FreeAsideName(file);
    // Success leaves saveBlocked_ empty, so the next Save() can write a new file under the old
    // name.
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
    // Loads first, so a Save() before any Get cannot replace the stored settings with an empty
    // table, and saveBlocked_ is settled before it is tested.
    BeforeAccess();
    if (!saveBlocked_.empty()) return PlatformResult::Failure(saveBlocked_);
    if (PlatformResult claimed = ClaimFolder(); !claimed) return claimed;
    PlatformResult folder = AppDataFolder::Ensure(folder_);
    if (!folder) return folder;
    const std::string bytes = PreferencesJson::Encode(values_);
    // Checked before writing, so the previous file stays as it was; exactly 1048576 bytes still
    // passes.
    if (bytes.size() > kMaxFileSize) {
        return PlatformResult::Failure(fmt::format("{} would be {} bytes, more than the {} it may hold",
                                                   FilePath().string(), bytes.size(), kMaxFileSize));
    }
    PlatformResult written = writer_.Write(folder_, kFileName, bytes, 0600);
    if (written) MarkSaved();
    // Looked at separately from success, so a warning that comes with a completed write still
    // reaches the log.
    if (!written.warning.empty()) Debug::LogWarningf("[Preferences] {}", written.warning);
    return written;
}

}  // namespace Engine
