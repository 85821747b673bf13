// The save file's place on disk: the data folder (asked of the platform once, then kept), reading and
// decoding a save file, and replacing one atomically.
//
// Reading never loses a file: one that cannot be read or decoded is logged, renamed to "<name>.corrupt"
// (or "<name>.corrupt.1", ".2", ... so an earlier one is never overwritten) and replaced by a new, empty
// record, so the next save cannot destroy what may still be recovered. Temporary files of interrupted
// writes are never read.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/atomic_file_writer.h"
#include "engine/platform/platform_result.h"
#include "framework/save/global_save.h"

namespace Virelo {

class Serializer {
public:
    // Larger files are not save files of this game; they are treated as damaged.
    static constexpr size_t kMaxFileSize = size_t{64} << 20;

    // Main thread only.
    static const std::filesystem::path& DataFolder();
    static void ClearCache();

    static bool FileExists(const std::filesystem::path& path);
    static bool FileExists(const std::filesystem::path& folder, const std::string& name);
    static bool DeleteFile(const std::string& name);
    static bool DeleteFile(const std::filesystem::path& folder, const std::string& name);

    // The record in the data folder's file `name`; a new record when the file is missing (with a warning
    // when `logIfMissing`) or unreadable (with an error, after moving the file aside). Main thread only.
    static std::unique_ptr<GlobalSave> Load(const std::string& name, bool logIfMissing);

    // Replaces folder/name with `bytes` (temporary file, fsync, rename, fsync of the folder), owner-only.
    // Safe on any thread.
    static Engine::PlatformResult Save(const std::filesystem::path& folder, const std::string& name,
                                       std::string_view bytes, const Engine::AtomicFileWriter& writer = {});

private:
    static void MoveAside(const std::filesystem::path& file, std::string_view reason);
};

}  // namespace Virelo
