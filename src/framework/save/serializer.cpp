/*
 * Loads, saves and deletes files in the game's data folder without losing one it cannot read. Load
 * returns a record in every case: the decoded one, or a new empty one when the file is missing or
 * refused. A refused file is first renamed by MoveAside, and if that fails its path joins a locked
 * list that Save checks before writing. The folder path is cached for the main thread alone, so
 * Save takes its folder as an argument.
 */
#include "framework/save/serializer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/regular_file_reader.h"
#include "framework/save/save_file_codec.h"

namespace Virelo {
namespace {

// Bounds the search for a free name: the plain .corrupt suffix, then .corrupt.1 up to
// .corrupt.999.
constexpr int kMaxAsideNames = 1000;

std::filesystem::path& CachedFolder() {
    // The cached path has no lock; this check is what keeps it to one thread.
    ENGINE_ASSERT_MAIN_THREAD();
    static std::filesystem::path folder;
    return folder;
}

// Files that could be neither read nor moved aside: they may still hold a player's progress, so they are
// never written over. A load on the main thread adds to them while the writer thread may be asking.
struct ProtectedFileList {
    std::mutex mutex;
    std::vector<std::filesystem::path> files;
};

ProtectedFileList& ProtectedFiles() {
    static ProtectedFileList list;
    return list;
}

bool IsProtected(const std::filesystem::path& file) {
    ProtectedFileList& list = ProtectedFiles();
    // Protect normalizes the same way, so "data/./a" matches "data/a". The comparison is of text
    // only: links are not resolved, and a relative path does not match an absolute one.
    const std::filesystem::path normal = file.lexically_normal();
    std::lock_guard lock(list.mutex);
    return std::find(list.files.begin(), list.files.end(), normal) != list.files.end();
}

void Protect(const std::filesystem::path& file) {
    ProtectedFileList& list = ProtectedFiles();
    std::lock_guard lock(list.mutex);
    list.files.push_back(file.lexically_normal());
}

void ClearProtected() {
    ProtectedFileList& list = ProtectedFiles();
    std::lock_guard lock(list.mutex);
    list.files.clear();
}

// Each run (and each test) may have another data folder.
const Engine::StartupHookRegistration kClearAtStartup(Engine::StartupStage::Earliest, "Save folder cache",
                                                      [] {
                                                          CachedFolder().clear();
                                                          ClearProtected();
                                                      });

// Renames without ever replacing an existing file; falls back to a checked rename where the file system
// cannot refuse to replace.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, int& error) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    error = errno;
    // These two codes mean the flag or the call is not supported, so the fallback is tried. Any
    // other error, such as EEXIST, is final and goes to the caller.
    if (error != EINVAL && error != ENOSYS) return false;
    std::error_code status;
    // symlink_status looks at the link itself, so a dangling link counts as a taken name. A status
    // that cannot be read also counts as taken.
    if (std::filesystem::symlink_status(to, status).type() != std::filesystem::file_type::not_found) {
        error = EEXIST;
        return false;
    }
    if (rename(from.c_str(), to.c_str()) == 0) return true;
    error = errno;
    return false;
}

}  // namespace

const std::filesystem::path& Serializer::DataFolder() {
    std::filesystem::path& folder = CachedFolder();
    // An empty path means not asked yet; the platform is asked again only after the cache is
    // cleared.
    if (folder.empty()) folder = Engine::PlatformServices::DataFolder();
    return folder;
}

void Serializer::ClearCache() {
    // The list of protected files stays, unlike in the start-up hook, which clears both.
    CachedFolder().clear();
}

bool Serializer::FileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool Serializer::FileExists(const std::filesystem::path& folder, const std::string& name) {
    return FileExists(folder / name);
}

bool Serializer::DeleteFile(const std::string& name) {
    return DeleteFile(DataFolder(), name);
}

bool Serializer::DeleteFile(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    // False covers both a failed removal and a file that was not there; the error code overload
    // reports failure without throwing.
    return std::filesystem::remove(folder / name, error);
}

std::unique_ptr<GlobalSave> Serializer::Load(const std::string& name, bool logIfMissing) {
    const std::filesystem::path path = DataFolder() / name;
    // The data folder is the game's own: a symbolic link in it is unexpected and is not followed.
    const Engine::RegularFileReader::Result read =
        Engine::RegularFileReader::Read(path.c_str(), kMaxFileSize);
    // A missing file has nothing to preserve, so it is the one read error that skips MoveAside.
    if (read.error == ENOENT) {
        if (logIfMissing) Engine::Debug::LogWarningf("File at path : \"{}\" does not exist.", path.string());
        return std::make_unique<GlobalSave>();
    }
    if (read.error != 0) {
        MoveAside(path, read.reason);
        return std::make_unique<GlobalSave>();
    }
    SaveFileDecodeResult decoded = SaveFileCodec::Decode(read.bytes);
    if (decoded.save == nullptr) {
        // Must happen before the empty record is returned, since a later save under this name
        // would replace the old bytes.
        MoveAside(path, decoded.error);
        return std::make_unique<GlobalSave>();
    }
    return std::move(decoded.save);
}

Engine::PlatformResult Serializer::Save(const std::filesystem::path& folder, const std::string& name,
                                        std::string_view bytes, const Engine::AtomicFileWriter& writer) {
    if (IsProtected(folder / name)) {
        return Engine::PlatformResult::Failure(
            fmt::format("{} could not be read nor moved aside at start, so it is not written over",
                        (folder / name).string()));
    }
    // Mode 0600 lets only the file's owner read and write it.
    return writer.Write(folder, name, bytes, 0600);
}

void Serializer::MoveAside(const std::filesystem::path& file, std::string_view reason) {
    int error = 0;
    for (int n = 0; n < kMaxAsideNames; ++n) {
        // If "a.sav.corrupt" exists, the next try is "a.sav.corrupt.1", so earlier kept files
        // survive.
        const std::filesystem::path aside = n == 0 ? fmt::format("{}.corrupt", file.string())
                                                   : fmt::format("{}.corrupt.{}", file.string(), n);
        if (RenameNoReplace(file, aside, error)) {
            Engine::Debug::LogErrorf(
                "[Serializer] The save file \"{}\" cannot be read ({}); it was kept as \"{}\" "
                "and a new save begins",
                file.string(), reason, aside.string());
            return;
        }
        // Only a taken name makes another number worth trying; an error such as a read-only folder
        // would meet every name.
        if (error != EEXIST) break;
    }
    // Reached after such an error or when all the names are taken. From here Save refuses this
    // path until the start-up hook clears the list.
    Protect(file);
    Engine::Debug::LogErrorf(
        "[Serializer] The save file \"{}\" cannot be read ({}) nor moved aside ({}); a new save begins, "
        "but it is not written over that file",
        file.string(), reason, std::strerror(error));
}

}  // namespace Virelo
