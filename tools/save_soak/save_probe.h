// What a save file holds, as far as the soak cares: whether it reads at all (with the game's own decoder,
// so the check is the one the game makes at start), the stored level index and the play time, which only
// ever grows from one save to the next.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace SaveSoak {

struct SaveProbe {
    bool exists = false;
    std::string error;  // why the file could not be read; empty when it was
    int levelIndex = 0;
    float gameTime = 0.0f;

    static SaveProbe Read(const std::filesystem::path& file);
};

}  // namespace SaveSoak
