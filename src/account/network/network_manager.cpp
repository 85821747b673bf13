#include "account/network/network_manager.h"

#include "engine/core/ref.h"
#include "engine/core/startup_stages.h"

namespace Virelo {
namespace {

Engine::Ref<NetworkManager>& Current() {
    static Engine::Ref<NetworkManager> current;
    return current;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "NetworkManager.ResetStatics",
                                                   [] { NetworkManager::ResetStatics(); });

}  // namespace

NetworkManager* NetworkManager::Instance() {
    return Current().Get();
}

bool NetworkManager::PlayerLoggedIn() {
    const NetworkManager* manager = Instance();
    return manager != nullptr && manager->IsLoggedIn();
}

bool NetworkManager::PlayerIsGuest() {
    const NetworkManager* manager = Instance();
    return manager != nullptr && manager->IsGuest();
}

void NetworkManager::Awake() {
    Current() = this;
}

void NetworkManager::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

void NetworkManager::ResetStatics() {
    Current().Reset();
}

}  // namespace Virelo
