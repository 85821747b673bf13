// Where the level runs, the upgrade purchases and the token shop reach the progress sync. Without an
// installed sync the progress is never ready and a reload does nothing, so nothing is sent about progress.
// Main thread only.
#pragma once

#include <memory>

namespace Virelo {

class IServerProgress;

class ServerProgress {
public:
    static void Install(std::shared_ptr<IServerProgress> progress);
    static bool IsReady();
    static void Reload();
    // False (nothing done) without an installed sync.
    static bool LoadKeepingRun();
    static bool SaveProgress(bool force);

    // Forgets the installed sync; runs at the earliest start-up stage.
    static void ResetStatics();
};

}  // namespace Virelo
