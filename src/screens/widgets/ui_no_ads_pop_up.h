// The no-ads offer over the main menu: a dim back that fades and a panel that pops, closed by either of two
// close buttons, and deactivated for good once forced ads are switched off. The purchase itself belongs to
// the optional remove-ads button placed on the panel, pointed at NoAds once the purchase manager is ready.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_fade_animation.h"
#include "framework/ui/ui_scale_animation.h"
#include "screens/store/iap_button.h"

namespace Virelo {

class UINoAdsPopUp : public Engine::Component {
    ENGINE_COMPONENT(UINoAdsPopUp, "Virelo.UINoAdsPopUp")
public:
    static constexpr float kPanelScale = 1.1f;
    static constexpr float kFadeDuration = 0.2f;
    static constexpr float kShowPopDuration = 0.3f;
    static constexpr float kHidePopDuration = 0.4f;

    Engine::Ref<Engine::GameObject> panelScalable;
    Engine::Ref<Engine::GameObject> backFade;
    Engine::Ref<Engine::Button> bigCloseButton;
    Engine::Ref<Engine::Button> smallCloseButton;
    Engine::Ref<IAPButton> removeAdsButton;  // optional

    void Init();
    void Show();
    void Close();
    bool IsOpen() const;

    void OnDestroy() override;

private:
    void SetCloseButtonsInteractable(bool value);

    std::optional<UIScaleAnimation> panel_;
    std::optional<UIFadeAnimation> back_;
    Engine::Subscription forcedAdDisabled_;
    Engine::Subscription bigClose_;
    Engine::Subscription smallClose_;
};

}  // namespace Virelo
