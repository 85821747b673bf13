// The checks made after every run of the soak, on the data folder and the run's output: the save reads
// whole, holds the progress from before the run or the progress the run made (never less), no damaged
// copy was set aside, the game logged no damaged-file message, and temporary files do not pile up.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "save_probe.h"

namespace SaveSoak {

// Temporary files of interrupted writes in the folder (".<name>.tmp-<pid>-<n>").
int CountTemporaries(const std::filesystem::path& folder);
// Copies the game sets aside when a file does not read ("save.corrupt", "preferences.json.damaged", ...).
std::vector<std::string> DamagedCopies(const std::filesystem::path& folder);
// The first line of the game's output that tells of a damaged or unreadable file; empty when none does.
std::string DamagedFileMessage(const std::filesystem::path& output);

// Empty when `after` is a save the run may leave: `before` itself, or a later save of the run, whose play
// time (which every save carries forward) neither went back nor grew by more than the run lasted in game
// seconds, and whose level is one of the play order.
std::string ProgressFault(const SaveProbe& before, const SaveProbe& after, double runGameSeconds,
                          int levelCount);

}  // namespace SaveSoak
