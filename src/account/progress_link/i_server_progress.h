// The questions the level runs, the upgrade purchases and the token shop ask of the progress sync. The sync
// sits above them (it attaches the run id to its saves and caches the server's upgrade levels), so it
// implements this and the account links install it.
#pragma once

namespace Virelo {

class IServerProgress {
public:
    virtual ~IServerProgress() = default;
    // Logged in, not a guest, no load running and saves allowed.
    virtual bool IsReady() const = 0;
    // Loads the server's progress again: it knows better than the local record.
    virtual void Reload() = 0;
    // Loads the server's progress at once (no reload spacing), keeping the level cash pool and a pending
    // win across it.
    virtual void LoadKeepingRun() = 0;
    virtual void SaveProgress(bool force) = 0;
};

}  // namespace Virelo
