// The Dummy provider's overlay: a canvas built in code over everything (sort order 9999, above the loading
// screen and the system messages), kept across scene loads, with a test banner, a test interstitial and a
// test rewarded video, all hidden at first. Its buttons act on the press; their reports go to the ads
// manager as a network's would.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "monetization/ads/press_button.h"
#include "monetization/settings/ads_settings.h"

namespace Engine {
class GameObject;
}

namespace Virelo {

class AdDummyController : public Engine::Component {
    ENGINE_COMPONENT(AdDummyController, "Virelo.AdDummyController")
public:
    static constexpr int kSortingOrder = 9999;
    static constexpr float kBannerHeight = 84.0f;

    // Children of this object, filled by CreateDummyCanvas.
    Engine::GameObject* bannerObject = nullptr;
    Engine::GameObject* interstitialObject = nullptr;
    PressButton* interstitialCloseButton = nullptr;
    Engine::GameObject* rewardedVideoObject = nullptr;
    PressButton* rewardedVideoCloseButton = nullptr;
    PressButton* rewardedVideoGetRewardButton = nullptr;
    Engine::RectTransform* bannerRect = nullptr;

    // Builds "[ADS DUMMY CANVAS]" and returns its controller.
    static AdDummyController* CreateDummyCanvas();
    // Wires the buttons, keeps the overlay across loads and puts the banner on its edge.
    void Init(const AdsSettings& settings);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void CloseInterstitial();
    void CloseRewardedVideo();

    void OnInterstitialCloseClicked();
    void OnRewardedCloseClicked();
    // Only while the rewarded panel is up.
    void OnGetRewardClicked();
};

}  // namespace Virelo
