// The file store the SaveController loads from and writes to. There is one current store: the
// DefaultSaveWrapper unless a test installs another. Writing takes the record already encoded, because a
// threaded save runs Save on the writer thread while the main thread goes on changing the record.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/platform_result.h"
#include "framework/save/global_save.h"

namespace Virelo {

class BaseSaveWrapper {
public:
    virtual ~BaseSaveWrapper() = default;

    // Main thread only.
    virtual std::unique_ptr<GlobalSave> Load(const std::string& fileName) = 0;
    // Any thread: touches nothing but the file.
    virtual Engine::PlatformResult Save(const std::filesystem::path& folder, const std::string& fileName,
                                        std::string_view bytes) const = 0;
    virtual void Delete(const std::string& fileName) = 0;
    // Whether saves may be written on the writer thread.
    virtual bool UseThreads() const { return false; }

    static std::shared_ptr<BaseSaveWrapper> Current();
    // Null puts the default store back.
    static void SetCurrent(std::shared_ptr<BaseSaveWrapper> wrapper);
};

}  // namespace Virelo
