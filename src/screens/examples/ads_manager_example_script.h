// The ads example scene's script: every operation of the ads manager on a button, the consent stubs, and the
// application's log mirrored on screen (each line on top of the log text, from creation until destruction).
// At its start, with the monetization module active, the titles name each ad type's provider and the
// buttons of a type served by no provider stop taking presses. The loading screen is let go at the start
// either way, so a scene with monetization off is not left behind it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "framework/ui/notch_save_area.h"
#include "screens/examples/log_text.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Virelo {

class AdsManagerExampleScript : public Engine::Component {
    ENGINE_COMPONENT(AdsManagerExampleScript, "Virelo.AdsManagerExampleScript")
public:
    static constexpr float kToastSeconds = 5.0f;

    // Authored parts of the scene.
    NotchSaveArea saveArea;  // the scene's safe-area panel
    Engine::GameObject* logPanelObject = nullptr;
    Engine::Button* logOpenButton = nullptr;
    Engine::Button* logCloseButton = nullptr;
    Engine::Text* logText = nullptr;
    Engine::GameObject* umpPanelObject = nullptr;
    Engine::Button* umpResetButton = nullptr;
    Engine::Button* umpStatusButton = nullptr;
    Engine::Button* umpRequirementButton = nullptr;
    Engine::GameObject* levelPlayObject = nullptr;
    Engine::Button* levelPlayTestSuiteButton = nullptr;
    Engine::Text* bannerTitleText = nullptr;
    std::vector<Engine::Button*> bannerButtons;
    Engine::Text* interstitialTitleText = nullptr;
    std::vector<Engine::Button*> interstitialButtons;
    Engine::Text* rewardVideoTitleText = nullptr;
    std::vector<Engine::Button*> rewardVideoButtons;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The ad buttons' actions.
    void ShowBannerButton();
    void DestroyBannerButton();
    void HideBannerButton();
    void InterstitialStatusButton();
    void RequestInterstitialButton();
    void ShowInterstitialButton();
    void RewardedVideoStatusButton();
    void RequestRewardedVideoButton();
    void ShowRewardedVideoButton();

private:
    void WireButtons();
    // A 5 s toast of "<subject>is loaded" or "<subject>isn't loaded", and the line on top of the log text.
    void ReportLoaded(std::string_view subject, bool loaded);

    LogText log_;
    bool sinkAdded_ = false;
};

}  // namespace Virelo
