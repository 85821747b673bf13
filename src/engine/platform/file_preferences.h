// Desktop preferences: `preferences.json` in the data folder, read on first use and replaced atomically
// on save (see AtomicFileWriter). A file that cannot be parsed is renamed aside to
// `preferences.json.damaged` (or `.damaged.N` if that name is taken), one warning names it, and the store
// starts empty; so is what cannot be the preferences (a FIFO or other file that is not regular, or one
// larger than kMaxFileSize, read without ever blocking). If the damaged or unreadable file cannot be moved
// aside, saving is refused rather than silently overwriting it. A save that would exceed the cap is refused
// too, so the file on disk is always one the next start can read.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/atomic_file_writer.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/preference_table.h"

namespace Engine {

class FilePreferences final : public PreferenceTable {
public:
    static constexpr const char* kFileName = "preferences.json";
    // A few settings and logins take a few kilobytes; this is far beyond any real file, and bounds what a
    // damaged (or sparse) file can make the game allocate.
    static constexpr size_t kMaxFileSize = size_t{1} << 20;

    // With a lock, nothing is written (nor a damaged file moved aside) while another game holds the folder.
    explicit FilePreferences(std::filesystem::path folder, AtomicFileWriter writer = {},
                             std::shared_ptr<DataFolderLock> lock = nullptr);

    PlatformResult Save() override;

    std::filesystem::path FilePath() const { return folder_ / kFileName; }

protected:
    void BeforeAccess() override;

private:
    void Load();
    void SetAside(const std::string& why);
    PlatformResult ClaimFolder() const;

    std::filesystem::path folder_;
    AtomicFileWriter writer_;
    std::shared_ptr<DataFolderLock> lock_;
    bool loaded_ = false;
    std::string saveBlocked_;
};

}  // namespace Engine
