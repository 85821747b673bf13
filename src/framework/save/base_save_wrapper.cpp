/*
 * Keeps the one current file store behind Installed, creating the default store on first demand
 * and dropping the installed one at startup.
 */
#include "framework/save/base_save_wrapper.h"

#include "engine/core/startup_stages.h"
#include "framework/save/default_save_wrapper.h"

namespace Virelo {
namespace {

std::shared_ptr<BaseSaveWrapper>& Installed() {
    static std::shared_ptr<BaseSaveWrapper> wrapper;
    return wrapper;
}

// A store installed by one test must not reach the next.
const Engine::StartupHookRegistration kDefaultAtStartup(Engine::StartupStage::Earliest, "Save store",
                                                        [] { Installed().reset(); });

}  // namespace

// Callers share ownership, so a store in use outlives a later SetCurrent; after a null or a
// startup reset the next call makes a new default.
std::shared_ptr<BaseSaveWrapper> BaseSaveWrapper::Current() {
    std::shared_ptr<BaseSaveWrapper>& wrapper = Installed();
    if (wrapper == nullptr) wrapper = std::make_shared<DefaultSaveWrapper>();
    return wrapper;
}

void BaseSaveWrapper::SetCurrent(std::shared_ptr<BaseSaveWrapper> wrapper) {
    Installed() = std::move(wrapper);
}

}  // namespace Virelo
