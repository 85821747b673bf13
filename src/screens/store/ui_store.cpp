/*
 * Sets the store page up and runs its showings. Every showing goes through StartShow, which stops
 * the showing in progress and starts ShowRoutine. That routine works in a fixed order: shop,
 * sections, rows, content height, report of opening, balances. The rows gathered in
 * contentChildren_ feed both the product step and the pop-in step, while showTweens_ holds the row
 * pops whose last member reports the page opened. The section widgets are optional throughout, so
 * a page without one skips that step.
 */
#include "screens/store/ui_store.h"

#include "account/shop/token_shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "framework/haptics/haptic.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween_extensions.h"
#include "framework/ui/floating_cloud.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_controller.h"
#include "screens/currency/currency_ui_panel_simple.h"
#include "screens/currency/mirt_ui_panel_script.h"
#include "screens/store/amount_panel.h"
#include "screens/store/iap_button.h"
#include "screens/store/ui_redeem_widget.h"
#include "screens/store/ui_transfer_widget.h"

namespace Virelo {
namespace {

const char* AssignedText(const void* reference) {
    return reference != nullptr ? "ASSIGNED" : "NULL";
}

// An unassigned section matches no child, so its object would then be collected and popped in like
// a product row.
bool IsSection(const Engine::RectTransform* child, const Engine::RectTransform* section) {
    return section != nullptr && child == section;
}

}  // namespace

void UIStore::Awake() {
    CollectContentChildren();
    if (Engine::Button* button = closeButton.Get()) button->onClick.AddListener([this] { OnCloseButton(); });
    // The sections follow the balances from now on, before the page is first shown.
    if (UIRedeemWidget* widget = redeemWidget.Get()) widget->Init();
    if (UITransferWidget* widget = transferWidget.Get()) widget->Init();
}

void UIStore::OnEnable() {
    // The page object stays enabled while hidden here: only a page shown when it is enabled shows again.
    if (IsVisible() && TokenShopManager::IsInitialized()) StartShow(true);
}

// The last row pop carries a callback that holds this page's pointer, so the tweens must not
// outlive the page.
void UIStore::OnDestroy() {
    TweenExtensions::KillAllActive(showTweens_);
    TweenExtensions::KillIfActive(closeButtonTween_);
}

void UIStore::Init() {
    Engine::Debug::Log(std::string("[UIStore] Init() - moneyUI: ") + AssignedText(moneyUI.Get()) +
                       ", rewardPointsUI: " + AssignedText(rewardPointsUI.Get()));
    // Each panel is told which currency it shows before its amount is logged; an unassigned panel
    // is skipped.
    if (CurrencyUIPanelSimple* panel = moneyUI.Get()) {
        panel->SetCurrencyType(CurrencyType::Money);
        Engine::Debug::Logf("[UIStore] moneyUI initialized, currency={0}, amount={1}",
                            CurrencyTypeName(CurrencyType::Money),
                            CurrencyController::GetAmount(CurrencyType::Money));
    }
    if (CurrencyUIPanelSimple* panel = rewardPointsUI.Get()) {
        panel->SetCurrencyType(CurrencyType::RewardPoints);
        Engine::Debug::Logf("[UIStore] rewardPointsUI initialized, currency={0}, amount={1}",
                            CurrencyTypeName(CurrencyType::RewardPoints),
                            CurrencyController::GetAmount(CurrencyType::RewardPoints));
    }
    if (MirtUIPanelScript* panel = mirtUI.Get()) panel->Refresh();
    NotchSaveArea::RegisterPanel(safeAreaRectTransform.Get());
    // The check keeps a shop that is already running from being started again. ShowRoutine repeats
    // it for a showing that finds the shop not initialized.
    if (!TokenShopManager::IsInitialized()) TokenShopManager::Init(this);
}

void UIStore::RunShowAnimation() {
    StartShow(false);
}

// Stopping the routine does not touch row pops that have already started; ReportOpenedWhileVisible
// keeps their completion from reporting a closed page as opened.
void UIStore::RunHideAnimation() {
    StopShow();
    UIController::OnPageClosed(this);
}

// Stopping first keeps a single ShowRoutine alive, so two showings cannot both fill showTweens_ or
// report the page opened.
void UIStore::StartShow(bool waitAFrame) {
    StopShow();
    showRoutine_ = StartRoutine(ShowRoutine(waitAFrame));
}

void UIStore::StopShow() {
    if (showRoutine_.IsValid()) StopRoutine(showRoutine_);
    showRoutine_ = {};
}

Engine::Routine UIStore::ShowRoutine(bool waitAFrame) {
    if (waitAFrame) co_await Engine::NextFrame{};
    // Pops left from an earlier showing would drive the same rows' scale as the new ones. The list
    // is emptied too, so that back() below is a pop of this showing.
    TweenExtensions::KillAllActive(showTweens_);
    showTweens_.clear();
    if (!TokenShopManager::IsInitialized()) {
        Engine::Debug::Log("[UIStore] Initializing backend shop...");
        TokenShopManager::Init(this);
        // Loaded or not, the page goes on: rows without a price show none.
        co_await Engine::WaitUntil([] { return !TokenShopManager::IsLoading(); });
    }
    if (UIRedeemWidget* widget = redeemWidget.Get()) {
        widget->CheckAvailability();
        widget->RefreshUI();
    }
    if (UITransferWidget* widget = transferWidget.Get()) widget->Refresh();
    // Collected afresh because rows may have come or gone since Awake. It has to run before
    // ApplyProducts and PopRowsIn, which both walk this list.
    CollectContentChildren();
    ApplyProducts();
    const float height = PopRowsIn();
    if (Engine::Button* button = closeButton.Get()) {
        Engine::Transform* transform = button->transform();
        // The zero scale hides the button through the tween's delay: it starts to grow after 0.2 s
        // and reaches full size at 0.5 s.
        transform->SetLocalScale(glm::vec3(0.0f));
        TweenExtensions::KillIfActive(closeButtonTween_);
        closeButtonTween_ = TransformTweenCases::ScaleTo(transform, 1.0f, kClosePopDuration, kClosePopDelay);
        closeButtonTween_.SetEasing(Ease::Type::BackOut);
    }
    // The height is known only once PopRowsIn has walked the rows. Resetting the position drops an
    // offset left from an earlier showing.
    if (Engine::RectTransform* rect = content.Get()) {
        rect->SetSizeDelta({0.0f, height});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    // The pops share one duration and start 0.05 s apart, so the last one added ends last. With
    // four active rows it starts at 0.15 s and ends at 0.45 s, which is when the page counts as
    // opened. The close button's tween is not waited for.
    if (showTweens_.empty()) {
        UIController::OnPageOpened(this);
    } else {
        showTweens_.back().OnComplete([this] { ReportOpenedWhileVisible(); });
    }
    RefreshBalances();
    // The finished showing gives up its handle, so a later StopShow has nothing to stop.
    showRoutine_ = {};
}

// The list is cleared before the null check, so a page without content ends up with no rows.
// Inactive rows are collected as well; PopRowsIn leaves them out.
void UIStore::CollectContentChildren() {
    contentChildren_.clear();
    const Engine::RectTransform* rect = content.Get();
    if (rect == nullptr) return;
    for (Engine::Transform* child : rect->children()) {
        auto* row = dynamic_cast<Engine::RectTransform*>(child);
        if (row == nullptr || IsSection(row, redeemSection.Get()) || IsSection(row, transferSection.Get()))
            continue;
        contentChildren_.emplace_back(row->gameObject(), row);
    }
}

// Inactive rows get their product too. Rows without an IAPButton are passed over.
void UIStore::ApplyProducts() {
    for (const Engine::Ref<Engine::RectTransform>& child : contentChildren_) {
        const Engine::RectTransform* row = child.Get();
        if (row == nullptr) continue;
        if (IAPButton* button = row->gameObject()->GetComponent<IAPButton>())
            button->ApplyProduct(TokenShopManager::GetProduct(button->productKey));
    }
}

// For example, with padding 20 and 20, spacing 10, three active rows of 100 and one active section
// of 200, the height starts at 340, the rows make it 640, the section adds 210 for 850, and three
// spacings give 880.
float UIStore::PopRowsIn() {
    const Engine::VerticalLayoutGroup* group = layout.Get();
    const float spacing = group != nullptr ? group->spacing : 0.0f;
    float height = kBaseHeight + (group != nullptr ? group->padding.top + group->padding.bottom : 0.0f);
    int active = 0;
    for (const Engine::Ref<Engine::RectTransform>& child : contentChildren_) {
        Engine::RectTransform* row = child.Get();
        // A skipped row adds no height and no delay step, so the rows that do show pop in without
        // a gap.
        if (row == nullptr || !row->gameObject()->activeSelf()) continue;
        row->SetLocalScale(glm::vec3(0.0f));
        TweenCaseHandle pop = TransformTweenCases::ScaleTo(row, 1.0f, kRowPopDuration,
                                                           kRowPopStep * static_cast<float>(active));
        pop.SetEasing(Ease::Type::CircOut);
        showTweens_.push_back(std::move(pop));
        height += row->rect().height;
        ++active;
    }
    // Sections are tested through the whole hierarchy, so one under an inactive parent adds
    // nothing, while a row is judged by its own flag.
    for (Engine::RectTransform* section : {redeemSection.Get(), transferSection.Get()}) {
        if (section != nullptr && section->gameObject()->activeInHierarchy())
            height += section->rect().height + spacing;
    }
    return height + spacing * static_cast<float>(active);
}

void UIStore::ReportOpenedWhileVisible() {
    if (IsVisible()) UIController::OnPageOpened(this);
}

void UIStore::RefreshBalances() {
    if (MirtUIPanelScript* panel = mirtUI.Get()) panel->Refresh();
    if (UIRedeemWidget* widget = redeemWidget.Get()) widget->RefreshUI();
    if (UITransferWidget* widget = transferWidget.Get()) widget->Refresh();
}

void UIStore::OnCloseButton() {
    Haptic::PlayPreset(Haptic::ShortPreset);
    AmountPanel::PlayButtonSound();
    UIController::ClosePage<UIStore>();
}

// Unlike OnCloseButton this plays no haptic or sound, and it ends the row pops before closing.
void UIStore::CloseNow() {
    TweenExtensions::KillAllActive(showTweens_);
    UIController::ClosePage<UIStore>();
}

void UIStore::Replay() {
    StartShow(false);
}

void UIStore::RefreshWidgets(int) {
    if (UIRedeemWidget* widget = redeemWidget.Get()) widget->RefreshUI();
    if (UITransferWidget* widget = transferWidget.Get()) widget->Refresh();
}

// The token count is only logged; the widgets are asked to refresh without it.
void UIStore::OnRedeemCompleted(int tokens) {
    Engine::Debug::Logf("Redeem completed! Claimed {0} MIRT", tokens);
    if (UIRedeemWidget* widget = redeemWidget.Get()) widget->RefreshUI();
    if (MirtUIPanelScript* panel = mirtUI.Get()) panel->Refresh();
    Engine::Debug::Logf("✅ Successfully redeemed for {0} MIRT tokens!", tokens);
}

void UIStore::OnRedeemFailedLog(const std::string& text) {
    Engine::Debug::LogError("Redeem failed: " + text);
    Engine::Debug::LogError("❌ Redeem failed: " + text);
    if (UIRedeemWidget* widget = redeemWidget.Get()) widget->RefreshUI();
}

void UIStore::SpawnCurrencyCloud(Engine::RectTransform* source, CurrencyType type, int count,
                                 const SimpleCallback& callback) {
    // Without a Money panel the cloud is spawned with a null target.
    const CurrencyUIPanelSimple* panel = moneyUI.Get();
    FloatingCloud::Spawn(CurrencyTypeName(type), source, panel != nullptr ? panel->Rect() : nullptr, count,
                         "", callback);
}

}  // namespace Virelo
