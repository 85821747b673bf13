// The store page: the Money, reward points and token balances, a scrolling list of token-priced product
// rows and the redeem and transfer sections under them, and a close button.
//
// The page starts the token shop at set-up (so the catalog is first asked for when the game scene sets its
// pages up, before any login). Every showing waits for a catalog load that is still running, refreshes the
// sections, gives each product row its product, sizes the content and pops the active rows in one after
// another; the page counts as opened when the last active row's pop has ended (at once without one).
//
// Content height: the layout's top and bottom padding, plus kBaseHeight, plus each active row's height and
// one spacing per active row, plus each active section's height and one spacing. The content's direct
// children are the rows and the two sections; the sections count through their own terms only.
//
// Hiding reports the close at once. A showing still waiting for the shop, or still popping, when the page
// closes ends there: a hidden page never reports itself opened.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/currency/currency_type.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/ui/ui_page.h"

namespace Virelo {

class CurrencyUIPanelSimple;
class MirtUIPanelScript;
class UIRedeemWidget;
class UITransferWidget;

class UIStore : public UIPage {
    ENGINE_COMPONENT(UIStore, "Virelo.UIStore")
public:
    static constexpr float kBaseHeight = 300.0f;
    static constexpr float kRowPopDuration = 0.3f;
    static constexpr float kRowPopStep = 0.05f;
    static constexpr float kClosePopDuration = 0.3f;
    static constexpr float kClosePopDelay = 0.2f;

    Engine::Ref<CurrencyUIPanelSimple> moneyUI;  // also where the currency clouds fly
    Engine::Ref<CurrencyUIPanelSimple> rewardPointsUI;
    Engine::Ref<MirtUIPanelScript> mirtUI;
    Engine::Ref<Engine::VerticalLayoutGroup> layout;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<UIRedeemWidget> redeemWidget;
    Engine::Ref<Engine::RectTransform> redeemSection;
    Engine::Ref<UITransferWidget> transferWidget;
    Engine::Ref<Engine::RectTransform> transferSection;
    // Holds the page's content; fitted to the screen's safe area, above the banner strip.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Init() override;
    void RunShowAnimation() override;
    void RunHideAnimation() override;

    void RefreshBalances();
    void OnCloseButton();
    // For authored buttons; nothing in the game calls them.
    void CloseNow();
    void Replay();
    void RefreshWidgets(int ignored);
    void OnRedeemCompleted(int tokens);
    void OnRedeemFailedLog(const std::string& text);
    // A cloud of the currency's kind from the source to the Money panel.
    void SpawnCurrencyCloud(Engine::RectTransform* source, CurrencyType type, int count,
                            const SimpleCallback& callback);

    // The content's rows as the last showing collected them.
    const std::vector<Engine::Ref<Engine::RectTransform>>& ContentChildren() const {
        return contentChildren_;
    }

private:
    Engine::Routine ShowRoutine(bool waitAFrame);
    void StartShow(bool waitAFrame);
    void StopShow();
    void CollectContentChildren();
    void ApplyProducts();
    // Pops the active rows in and returns the content's height.
    float PopRowsIn();
    void ReportOpenedWhileVisible();

    std::vector<Engine::Ref<Engine::RectTransform>> contentChildren_;
    std::vector<TweenCaseHandle> showTweens_;
    TweenCaseHandle closeButtonTween_;
    Engine::RoutineHandle showRoutine_;
};

}  // namespace Virelo
