// The desktop file store: save files in the data folder, read through Serializer (damaged files moved
// aside) and replaced atomically, written on the writer thread when asked.
#pragma once

#include "engine/platform/atomic_file_writer.h"
#include "framework/save/base_save_wrapper.h"

namespace Virelo {

class DefaultSaveWrapper final : public BaseSaveWrapper {
public:
    // `writer` lets tests make writes fail at a chosen step.
    explicit DefaultSaveWrapper(Engine::AtomicFileWriter writer = {}) : writer_(writer) {}

    std::unique_ptr<GlobalSave> Load(const std::string& fileName) override;
    Engine::PlatformResult Save(const std::filesystem::path& folder, const std::string& fileName,
                                std::string_view bytes) const override;
    void Delete(const std::string& fileName) override;
    bool UseThreads() const override { return true; }

private:
    Engine::AtomicFileWriter writer_;
};

}  // namespace Virelo
