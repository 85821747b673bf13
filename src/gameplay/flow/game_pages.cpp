/*
 * Keeps the current page service in a ServiceSlot whose fallback is NoGamePages, so callers can
 * use Installed without a null check. Install swaps the service, and the start-up hook goes back
 * to the fallback.
 */
#include "gameplay/flow/game_pages.h"

#include "engine/core/startup_stages.h"
#include "gameplay/flow/service_slot.h"

namespace Virelo {
namespace {

class NoGamePages final : public IGamePages {
public:
    void Open(GamePage /*page*/) override {}
    void Close(GamePage /*page*/, SimpleCallback onHidden) override {
        // Runs before Close returns, so the caller's state must be ready for the callback when it
        // calls.
        if (onHidden) onHidden();
    }
    void CloseAtOnce(GamePage /*page*/) override {}
    bool IsVisible(GamePage /*page*/) const override { return false; }
    void RefreshUpgradeItems() override {}
    void RefreshLevelNumberTexts() override {}
    InputHandler* GameInputHandler() const override { return nullptr; }
    Engine::RectTransform* CurrencyCounter(CurrencyType /*currency*/) const override { return nullptr; }
};

using Slot = ServiceSlot<IGamePages, NoGamePages>;

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "GamePages.Reset",
                                                   [] { GamePages::Reset(); });

}  // namespace

// Fetch this anew instead of storing the reference: the slot lets go of the service on the next
// Install or Reset.
IGamePages& GamePages::Installed() {
    return Slot::Get();
}

void GamePages::Install(std::shared_ptr<IGamePages> service) {
    Slot::Install(std::move(service));
}

void GamePages::Reset() {
    Slot::Reset();
}

}  // namespace Virelo
