/*
 * Reduces a save file to the few values the soak compares between runs. The raw bytes go through
 * the game's decoder, then the containers are searched for the level record, whose JSON text gives
 * the level index. A failure at either stage puts a text in the probe's error and ends the read
 * early, so the other fields count only while that text is empty.
 */
#include "save_probe.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/content/key_hash.h"
#include "framework/save/save_file_codec.h"
#include "gameplay/progress/level_number_save.h"

namespace SaveSoak {

SaveProbe SaveProbe::Read(const std::filesystem::path& file) {
    SaveProbe probe;
    std::error_code missing;
    // A missing file is no error: exists stays false and error empty, which ProgressFault tells
    // apart from a save that does not read.
    if (!std::filesystem::exists(file, missing)) return probe;
    probe.exists = true;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Virelo::SaveFileDecodeResult decoded = Virelo::SaveFileCodec::Decode(bytes);
    if (decoded.save == nullptr) {
        probe.error = decoded.error.empty() ? "unreadable" : decoded.error;
        return probe;
    }
    probe.gameTime = decoded.save->gameTime;
    const int32_t levelHash = Engine::KeyHash(Virelo::LevelNumberSave::kSaveKey);
    for (const Virelo::SavedDataContainer& container : decoded.save->containers()) {
        if (container.hash() != levelHash || !container.json()) continue;
        // The false turns parse exceptions off, so malformed text comes back as a discarded value
        // and is tested below.
        const nlohmann::json level = nlohmann::json::parse(*container.json(), nullptr, false);
        if (level.is_discarded() || !level.contains("levelNumber") ||
            !level["levelNumber"].is_number_integer()) {
            probe.error = "the level record does not read: " + *container.json();
            return probe;
        }
        probe.levelIndex = level["levelNumber"].get<int>();
    }
    return probe;
}

}  // namespace SaveSoak
