// Replaces one file inside a folder so that readers only ever see the old contents or the new ones: the
// bytes go to a fresh temporary file in the same folder (same file system, so rename is atomic), which is
// fsynced, renamed over the target, and then the folder itself is fsynced so the rename survives a crash.
// A symbolic link at the target is refused rather than replaced or followed. On failure the temporary file
// is removed and the old file is untouched. Error reasons name the file, never its contents.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/platform_result.h"

namespace Engine {

class AtomicFileWriter {
public:
    // Where an injected failure strikes; Write stops after writing half the bytes, like a full disk.
    enum class Stage { None, Create, Write, Sync, Rename };

    // Test seam: every following write fails at `stage` (Stage::None turns it off).
    void InjectFailure(Stage stage) { failAt_ = stage; }

    // Opens `folder` (following a symlinked folder: it may be a user's override) and writes `name` in it.
    PlatformResult Write(const std::filesystem::path& folder, const std::string& name, std::string_view bytes,
                         mode_t mode) const;
    // Same, in a folder the caller already holds open; `folderPath` is only used in messages.
    PlatformResult WriteAt(int folderFd, const std::filesystem::path& folderPath, const std::string& name,
                           std::string_view bytes, mode_t mode) const;

    // Removes the temporary files of `name` in `folder` left by writers that died mid-write (a crash, a
    // power cut); those of live processes are left alone. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& name);

private:
    Stage failAt_ = Stage::None;
};

}  // namespace Engine
