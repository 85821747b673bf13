/*
 * Passes progress calls on to one shared sync, kept in a function-local static that co-owns it.
 * Callers need no check of their own, since a missing sync is tested for here and gives false or,
 * for Reload, a plain return. The start-up hook empties the slot, so an Install has to run after
 * the earliest stage to last.
 */
#include "account/progress_link/server_progress.h"

#include "account/progress_link/i_server_progress.h"
#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

// Built on first use, so it exists whenever a caller or the reset hook reaches it.
std::shared_ptr<IServerProgress>& Installed() {
    static std::shared_ptr<IServerProgress> progress;
    return progress;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "ServerProgress.ResetStatics",
                                                   [] { ServerProgress::ResetStatics(); });

}  // namespace

void ServerProgress::Install(std::shared_ptr<IServerProgress> progress) {
    Installed() = std::move(progress);
}

bool ServerProgress::IsReady() {
    const IServerProgress* progress = Installed().get();
    return progress != nullptr && progress->IsReady();
}

void ServerProgress::Reload() {
    IServerProgress* progress = Installed().get();
    if (progress == nullptr) return;
    progress->Reload();
}

// True says only that the call was passed on, not that the load succeeded.
bool ServerProgress::LoadKeepingRun() {
    IServerProgress* progress = Installed().get();
    if (progress == nullptr) return false;
    progress->LoadKeepingRun();
    return true;
}

bool ServerProgress::SaveProgress(bool force) {
    IServerProgress* progress = Installed().get();
    if (progress == nullptr) return false;
    progress->SaveProgress(force);
    return true;
}

void ServerProgress::ResetStatics() {
    Installed().reset();
}

}  // namespace Virelo
