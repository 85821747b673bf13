// The progress saves of the player's record. Each save first does its local part on the progress record
// (results, status, the saved-this-session mark, the pending win) and then sends the record; sending
// needs a logged-in player, and until the backend client exists nobody is, so every save stops at its
// local part with the not-logged-in warning. Main thread only.
#pragma once

namespace Virelo {

class SaveDataOnNetwork {
public:
    // A won level waiting for the server to accept its completion save.
    struct PendingWin {
        bool pending = false;
        int level = 0;
    };

    static void SaveProgress(bool force) { SaveProgress(force, 0, false); }
    // Cash collected 0 stands for the whole level cash pool.
    static void SaveProgress(bool force, int cashCollected, bool reset);
    // Once per level start: the end of a run, from the menu or on quit.
    static void SaveLevelResult(bool won, bool adWatched);
    // From the level-complete page; a win is reported only when the run guard holds one.
    static void SaveLevelCompletion(int level, bool won, bool adWatched);
    static void ResetToLevelOne();
    // After a login: the server's progress replaces the local one (a guest's is discarded). Not sent yet:
    // the load comes with the progress calls.
    static void LoadProgress(bool discardLocal);
    // Logged in, not a guest, and the server's progress loaded.
    static bool IsReady();

    static const PendingWin& Pending();
    static void ResetStatics();

private:
    static void StartSave();
};

}  // namespace Virelo
