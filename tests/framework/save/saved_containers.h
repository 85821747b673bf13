// The containers of a save file on disk, by key hash, for tests of the owners of save objects.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "framework/save/save_file_codec.h"
#include "framework/save/save_test_files.h"

namespace VireloTest {

// Hash to stored JSON; empty when the file is missing or unreadable.
inline std::map<int32_t, std::string> SavedContainersByHash(const std::filesystem::path& file) {
    std::map<int32_t, std::string> byHash;
    const Virelo::SaveFileDecodeResult decoded = Virelo::SaveFileCodec::Decode(ReadFile(file));
    if (decoded.save == nullptr) return byHash;
    for (const auto& container : decoded.save->containers())
        byHash[container.hash()] = container.json().value_or("(null)");
    return byHash;
}

// Writes a save file holding these containers, as a previous session would have left it.
inline void WriteSavedContainers(const std::filesystem::path& file,
                                 const std::map<int32_t, std::string>& byHash) {
    Virelo::GlobalSave save;
    for (const auto& [hash, json] : byHash)
        save.AddLoadedContainer(hash, json);
    WriteFile(file, Virelo::SaveFileCodec::Encode(save));
}

}  // namespace VireloTest
