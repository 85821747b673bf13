/*
 * Passes load, save and delete on to Serializer, adding the file writer the store was built with.
 */
#include "framework/save/default_save_wrapper.h"

#include "framework/save/serializer.h"

namespace Virelo {

std::unique_ptr<GlobalSave> DefaultSaveWrapper::Load(const std::string& fileName) {
    return Serializer::Load(fileName, false);
}

Engine::PlatformResult DefaultSaveWrapper::Save(const std::filesystem::path& folder,
                                                const std::string& fileName, std::string_view bytes) const {
    // May run on the writer thread, so it reads writer_ and changes no member.
    return Serializer::Save(folder, fileName, bytes, writer_);
}

void DefaultSaveWrapper::Delete(const std::string& fileName) {
    Serializer::DeleteFile(fileName);
}

}  // namespace Virelo
