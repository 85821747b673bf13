/*
 * Judges what a run left behind, from three sources: the names in the data folder, the lines of
 * the run's output, and the probes taken before and after the run. Nothing here changes the
 * folder. Each check hands back a count, names or a text, and an empty result or text means that
 * no fault was found.
 */
#include "soak_checks.h"

#include <fstream>

#include <fmt/format.h>

namespace SaveSoak {

int CountTemporaries(const std::filesystem::path& folder) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Both marks must be present: ".save.tmp-41-2" counts, while "save" or another hidden file
        // does not.
        if (name.starts_with(".") && name.find(".tmp-") != std::string::npos) ++count;
    }
    return count;
}

std::vector<std::string> DamagedCopies(const std::filesystem::path& folder) {
    std::vector<std::string> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt") != std::string::npos || name.find(".damaged") != std::string::npos)
            copies.push_back(name);
    }
    return copies;
}

std::string DamagedFileMessage(const std::filesystem::path& output) {
    std::ifstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("cannot be read") != std::string::npos ||
            line.find("could not be read") != std::string::npos ||
            line.find("is damaged") != std::string::npos)
            return line;
    }
    return {};
}

std::string ProgressFault(const SaveProbe& before, const SaveProbe& after, double runGameSeconds,
                          int levelCount) {
    // Play time is a float of seconds: a few hundredths are lost to rounding over a long soak.
    constexpr double kRounding = 0.5;
    // This goes first because a save that fails to decode keeps a play time of 0, which would
    // otherwise be reported as progress going back.
    if (!after.error.empty()) return fmt::format("the save does not read: {}", after.error);
    if (before.exists && !after.exists) return "the save is gone";
    // Neither probe found a save, as when the kill comes before the first one is written.
    if (!after.exists) return {};
    if (after.gameTime < before.gameTime) {
        return fmt::format("the play time went back from {} to {} seconds", before.gameTime, after.gameTime);
    }
    // From 100 seconds, a run of 60 frames at 0.0333 (1.998 seconds) may reach 102.498. With no
    // earlier save the count starts from 0.
    if (after.gameTime > before.gameTime + runGameSeconds + kRounding) {
        return fmt::format("the play time grew from {} to {} seconds in a run of {}", before.gameTime,
                           after.gameTime, runGameSeconds);
    }
    // The index is zero-based: with 12 levels, 0 to 11 pass.
    if (after.levelIndex < 0 || after.levelIndex >= levelCount) {
        return fmt::format("the level index {} is outside the play order", after.levelIndex);
    }
    return {};
}

}  // namespace SaveSoak
