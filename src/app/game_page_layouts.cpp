#include "app/game_page_layouts.h"

#include <fmt/format.h>

#include <array>

#include "account/deployment/deployment_settings.h"
#include "account/shop/token_shop_manager.h"
#include "app/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/movement/input_handler.h"
#include "screens/currency/currency_ui_panel_simple.h"
#include "screens/currency/mirt_ui_panel_script.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/pages/ui_pause_menu.h"
#include "screens/settings/settings_elements_group.h"
#include "screens/settings/settings_haptic_toggle_button.h"
#include "screens/settings/settings_link_button.h"
#include "screens/settings/settings_panel_button.h"
#include "screens/settings/settings_policy_link_button.h"
#include "screens/settings/settings_restore_button.h"
#include "screens/settings/settings_sound_toggle_button.h"
#include "screens/settings/ui_settings.h"
#include "screens/store/iap_button.h"
#include "screens/store/ui_redeem_widget.h"
#include "screens/store/ui_store.h"
#include "screens/store/ui_transfer_widget.h"
#include "screens/upgrades/ui_upgrade_item.h"
#include "screens/upgrades/ui_upgrades_panel.h"
#include "screens/widgets/ads_management.h"
#include "screens/widgets/arcade_button_feedback.h"
#include "screens/widgets/reset_button_handler.h"
#include "screens/widgets/ui_level_number_text.h"
#include "screens/widgets/ui_no_ads_pop_up.h"

namespace Virelo::GamePageLayouts {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kWideButton{620.0f, 170.0f};
constexpr int kTitleFontSize = 110;
// Seconds the game-over page waits after its title before it offers the way back to the menu.
constexpr float kNoThanksDelay = 1.0f;
// Road units the squad moves for a drag across the whole screen width.
constexpr float kDragSensitivity = 6.0f;

template <typename Page>
Page* MakePage(const char* name, GameObject* root) {
    RectTransform* rect = UiParts::Rect(name, root);
    rect->Stretch();
    rect->gameObject()->AddComponent<Engine::Canvas>();
    rect->gameObject()->AddComponent<Engine::GraphicRaycaster>();
    return rect->gameObject()->AddComponent<Page>();
}

// The page's safe panel: a full-page rectangle, made after what must cover the whole screen (a dim cover, the
// drag area), that holds the content and is fitted to the safe area once the page registers it.
template <typename Page>
GameObject* SafeArea(Page* page) {
    RectTransform* rect = UiParts::Rect("Safe Area", page->gameObject());
    rect->Stretch();
    page->safeAreaRectTransform = Engine::Ref<RectTransform>(rect->gameObject(), rect);
    return rect->gameObject();
}

UILevelNumberText* LevelCaption(GameObject* page, glm::vec2 position) {
    RectTransform* rect = UiParts::Placed("Level Number", page, kTop, position, {700.0f, 120.0f});
    UiParts::Label(rect, "LEVEL 1", 72);
    return rect->gameObject()->AddComponent<UILevelNumberText>();
}

// A pill hung from the top right corner: an icon on its left and an amount, in white on the dark counter.
struct CounterPill {
    GameObject* pill;
    Engine::Image* icon;
    Engine::Text* amount;
};

CounterPill MakeCounterPill(GameObject* page, const char* name, glm::vec2 position) {
    RectTransform* panel = UiParts::Placed(name, page, kTopRight, position, {340.0f, 110.0f});
    auto* background = panel->gameObject()->AddComponent<Engine::Image>();
    background->sprite = "panel_counter";
    background->raycastTarget = false;
    RectTransform* iconRect =
        UiParts::Placed("Icon", panel->gameObject(), {0.0f, 0.5f}, {60.0f, 0.0f}, {80.0f, 80.0f});
    auto* image = iconRect->gameObject()->AddComponent<Engine::Image>();
    image->raycastTarget = false;
    RectTransform* amount =
        UiParts::Placed("Amount", panel->gameObject(), kCentre, {40.0f, 0.0f}, {220.0f, 90.0f});
    Engine::Text* text = UiParts::Label(amount, "0", 56);
    // An amount stays on one line ("1.01K" broken after its digits read as two numbers).
    text->SetWrap(false);
    return {panel->gameObject(), image, text};
}

// A counter in the top right corner: the currency's icon and its amount on a pill, drawn and followed by
// the panel's currency.
CurrencyUIPanelSimple* CounterPanel(GameObject* page, const char* name, CurrencyType currency,
                                    glm::vec2 position) {
    const CounterPill pill = MakeCounterPill(page, name, position);
    auto* counter = pill.pill->AddComponent<CurrencyUIPanelSimple>();
    counter->currencyType = currency;
    counter->text = pill.amount;
    counter->icon = pill.icon;
    return counter;
}

CurrencyUIPanelSimple* CoinsPanel(GameObject* page) {
    return CounterPanel(page, "Coins Panel", CurrencyType::Money, {-220.0f, -110.0f});
}

// The menu's coins counter, with a round add button at its right end (the store binds its click); the
// amount moves left to make room for it.
CurrencyUIPanelSimple* CoinsPanelWithAddButton(GameObject* page) {
    CurrencyUIPanelSimple* coins = CoinsPanel(page);
    RectTransform* amount = RectTransform::Of(coins->text->transform());
    amount->SetAnchoredPosition({0.0f, 0.0f});
    amount->SetSizeDelta({140.0f, 90.0f});
    // Smaller, so the longest short form ("999K", "1.01K") fits between the icon and the button.
    coins->text->SetFontSize(40);
    Engine::Button* add = UiParts::SpriteButton("Add Button", coins->gameObject(), {0.0f, 0.0f},
                                                {90.0f, 90.0f}, "+", UiParts::kCalm);
    RectTransform* addRect = RectTransform::Of(add->transform());
    addRect->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    addRect->SetAnchoredPosition({-55.0f, 0.0f});
    coins->addButton = add;
    return coins;
}

// A clear full-screen target made before the page's controls, so it lies under them and takes the drags
// that miss them.
InputHandler* DragArea(GameObject* page) {
    RectTransform* area = UiParts::Rect("Drag Area", page);
    area->Stretch();
    area->gameObject()->AddComponent<Engine::Image>()->color = Engine::Color::Clear;
    auto* input = area->gameObject()->AddComponent<InputHandler>();
    input->dragSensitivity = kDragSensitivity;
    return input;
}

Engine::Text* Title(GameObject* page, const std::string& text, float y) {
    return UiParts::Label(UiParts::Placed("Title", page, kCentre, {0.0f, y}, {960.0f, 300.0f}), text,
                          kTitleFontSize);
}

// The settings page's parts. The panel's rows are packed by a column layout; each row's face is inset, so
// the rows stand apart though the column has no spacing (the panel's height is the sum of the rows').
constexpr float kSettingsPanelWidth = 920.0f;
constexpr float kSettingsRowHeight = 150.0f;
constexpr float kSettingsToggleRowHeight = 300.0f;
constexpr glm::vec2 kSettingsToggleSize{200.0f, 200.0f};

void SettingsButton(GameObject* menu) {
    Engine::Button* button =
        UiParts::IconButton("Settings Button", menu, kTopLeft, {130.0f, -110.0f}, "icon_settings");
    button->gameObject()->AddComponent<SettingsPanelButton>();
    button->gameObject()->AddComponent<ArcadeButtonFeedback>();
}

template <typename Row>
Row* SettingsRow(GameObject* content, const char* name, const std::string& caption) {
    RectTransform* row = UiParts::Rect(name, content);
    row->SetSizeDelta({0.0f, kSettingsRowHeight});
    auto* button = row->gameObject()->AddComponent<Engine::Button>();
    RectTransform* face = UiParts::Rect("Face", row->gameObject());
    face->Stretch();
    face->SetOffsetMin({0.0f, 14.0f});
    face->SetOffsetMax({0.0f, -14.0f});
    auto* image = face->gameObject()->AddComponent<Engine::Image>();
    image->sprite = "button_rounded";
    image->color = UiParts::kCalm;
    button->targetGraphic = image;
    RectTransform* text = UiParts::Rect("Caption", face->gameObject());
    text->Stretch();
    UiParts::Label(text, caption, 54);
    row->gameObject()->AddComponent<ArcadeButtonFeedback>();
    return row->gameObject()->AddComponent<Row>();
}

// A round toggle with its icon, a selection highlight over it and its caption under it.
template <typename Toggle>
Toggle* SettingsToggle(GameObject* group, const char* name, const std::string& caption, const char* onSprite,
                       const char* offSprite) {
    RectTransform* rect = UiParts::Rect(name, group);
    rect->SetSizeDelta(kSettingsToggleSize);
    rect->gameObject()->AddComponent<Engine::Image>()->sprite = "button_round";
    rect->gameObject()->AddComponent<Engine::Button>();
    rect->gameObject()->AddComponent<ArcadeButtonFeedback>();
    RectTransform* icon = UiParts::Rect("Icon", rect->gameObject());
    icon->Stretch();
    icon->SetOffsetMin({40.0f, 40.0f});
    icon->SetOffsetMax({-40.0f, -40.0f});
    auto* iconImage = icon->gameObject()->AddComponent<Engine::Image>();
    iconImage->raycastTarget = false;
    RectTransform* selection = UiParts::Rect("Selection", rect->gameObject());
    selection->Stretch();
    auto* selectionImage = selection->gameObject()->AddComponent<Engine::Image>();
    selectionImage->sprite = "button_round";
    selectionImage->raycastTarget = false;
    Engine::Text* label = UiParts::Label(
        UiParts::Placed("Caption", rect->gameObject(), {0.5f, 0.0f}, {0.0f, -40.0f}, {360.0f, 64.0f}),
        caption, 48);
    label->color = UiParts::kInk;
    auto* toggle = rect->gameObject()->AddComponent<Toggle>();
    toggle->imageRef = iconImage;
    toggle->selectionImage = selectionImage;
    toggle->activeSprite = onSprite;
    toggle->disableSprite = offSprite;
    return toggle;
}

void SettingsToggles(GameObject* content) {
    RectTransform* row = UiParts::Rect("Toggles", content);
    row->SetSizeDelta({0.0f, kSettingsToggleRowHeight});
    row->gameObject()->AddComponent<SettingsElementsGroup>();
    auto* line = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    line->childControlWidth = false;
    line->childControlHeight = false;
    line->childForceExpandWidth = true;
    line->childForceExpandHeight = false;
    line->childAlignment = Engine::ChildAlignment::MiddleCenter;
    line->padding.bottom = 40.0f;  // room for the captions under the toggles
    SettingsToggle<SettingsSoundToggleButton>(row->gameObject(), "Sound Toggle", "SOUND", "icon_sound_on",
                                              "icon_sound_off")
        ->universal = true;
    SettingsToggle<SettingsHapticToggleButton>(row->gameObject(), "Vibration Toggle", "VIBRATION",
                                               "icon_vibration_on", "icon_vibration_off");
}

// The video badge on the left of a button paid by an advertisement.
void AdBadge(GameObject* button) {
    RectTransform* rect = UiParts::Placed("Ad Icon", button, {0.0f, 0.5f}, {90.0f, 0.0f}, {96.0f, 96.0f});
    auto* icon = rect->gameObject()->AddComponent<Engine::Image>();
    icon->sprite = "icon_ad_video";
    icon->raycastTarget = false;
}

// The complete page's reward row: the reward currency's icon and "+N"; the cloud starts from it.
void CompleteRewardRow(UIComplete* complete, GameObject* page) {
    RectTransform* row = UiParts::Placed("Reward", page, kCentre, {0.0f, 120.0f}, {560.0f, 170.0f});
    complete->rewardLabel = Engine::Ref<RectTransform>(row->gameObject(), row);
    RectTransform* iconRect =
        UiParts::Placed("Icon", row->gameObject(), {0.0f, 0.5f}, {85.0f, 0.0f}, {150.0f, 150.0f});
    auto* icon = iconRect->gameObject()->AddComponent<Engine::Image>();
    icon->raycastTarget = false;
    complete->rewardCurrencyIcon = icon;
    RectTransform* amount =
        UiParts::Placed("Amount", row->gameObject(), kCentre, {80.0f, 0.0f}, {400.0f, 150.0f});
    complete->rewardAmountText = UiParts::Label(amount, "+0", 110);
}

// Seconds the picture advertisement counts down before it can be completed.
constexpr int kPictureAdSeconds = 3;

// The game's own picture advertisement over the complete page: a picture filling the panel, the countdown
// ring and its seconds in the top right corner, and the button that completes it once the count has ended
// (at the top, clear of the play button the pictures draw).
// Its canvas is off until the bonus button turns it on.
AdsManagement* PictureAdPanel(GameObject* page) {
    RectTransform* panel = UiParts::Rect("Picture Ad", page);
    panel->Stretch();
    panel->gameObject()->AddComponent<Engine::Canvas>();
    panel->gameObject()->AddComponent<Engine::Image>()->color = Engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    auto* ads = panel->gameObject()->AddComponent<AdsManagement>();
    ads->timerValue = kPictureAdSeconds;
    ads->adImages = {"ad_interstitial", "ad_picture_squad", "ad_picture_chest"};
    RectTransform* pictureRect = UiParts::Rect("Picture", panel->gameObject());
    pictureRect->Stretch();
    auto* picture = pictureRect->gameObject()->AddComponent<Engine::Image>();
    picture->sprite = ads->adImages.front();
    picture->raycastTarget = false;
    ads->adImage = picture;

    RectTransform* ring =
        UiParts::Placed("Timer", panel->gameObject(), kTopRight, {-150.0f, -170.0f}, {150.0f, 150.0f});
    auto* ringImage = ring->gameObject()->AddComponent<Engine::Image>();
    ringImage->sprite = "timer_ring";
    ringImage->type = Engine::ImageType::Filled;
    ringImage->fillMethod = Engine::FillMethod::Radial360;
    ringImage->raycastTarget = false;
    ads->timerImage = ringImage;
    RectTransform* seconds =
        UiParts::Placed("Seconds", panel->gameObject(), kTopRight, {-150.0f, -170.0f}, {150.0f, 150.0f});
    ads->timerText = UiParts::Label(seconds, std::to_string(kPictureAdSeconds), 72);
    ads->skipButton = UiParts::SpriteButton("Get Reward Button", panel->gameObject(), {0.0f, 740.0f},
                                            kWideButton, "GET REWARD", UiParts::kAccent);
    return ads;
}

// The upgrades panel's row template: the stage icon, the title over the value, and the buy button with the
// paying currency's icon and the price.
constexpr const char* kUpgradeRowTemplate = "Upgrade Row";
constexpr glm::vec2 kUpgradeRowSize{960.0f, 170.0f};

void UpgradeRowTemplate(GameObject* root) {
    RectTransform* rect = RectTransform::Of(root->transform());
    rect->SetSizeDelta(kUpgradeRowSize);
    auto* background = root->AddComponent<Engine::Image>();
    background->sprite = "panel_counter";
    background->raycastTarget = false;
    auto* item = root->AddComponent<UIUpgradeItem>();
    RectTransform* iconRect = UiParts::Placed("Icon", root, {0.0f, 0.5f}, {90.0f, 0.0f}, {120.0f, 120.0f});
    auto* icon = iconRect->gameObject()->AddComponent<Engine::Image>();
    icon->raycastTarget = false;
    item->upgradeIcon = icon;
    item->titleText = UiParts::Label(
        UiParts::Placed("Title", root, {0.0f, 0.5f}, {360.0f, 32.0f}, {400.0f, 70.0f}), "", 50);
    item->valueText = UiParts::Label(
        UiParts::Placed("Value", root, {0.0f, 0.5f}, {360.0f, -38.0f}, {400.0f, 64.0f}), "", 46);
    Engine::Button* buy =
        UiParts::SpriteButton("Buy Button", root, {250.0f, 0.0f}, {380.0f, 140.0f}, "", UiParts::kAccent);
    item->upgradeButton = buy;
    item->buttonImage = buy->gameObject()->GetComponent<Engine::Image>();
    item->interactableButtonSprite = "button_rounded";
    item->disabledButtonSprite = "button_rounded_disabled";
    item->costText = buy->gameObject()->GetComponentInChildren<Engine::Text>();
    RectTransform* currencyRect =
        UiParts::Placed("Currency Icon", buy->gameObject(), {0.0f, 0.5f}, {70.0f, 0.0f}, {80.0f, 80.0f});
    auto* currency = currencyRect->gameObject()->AddComponent<Engine::Image>();
    currency->raycastTarget = false;
    item->currencyIcon = currency;
}

// The menu's upgrades: a column of rows, one per upgrade, between the level caption and the play button.
UIUpgradesPanel* UpgradesPanel(GameObject* page) {
    if (!Engine::TemplateLibrary::Has(kUpgradeRowTemplate))
        Engine::TemplateLibrary::Register<RectTransform>(kUpgradeRowTemplate, UpgradeRowTemplate);
    RectTransform* rect = UiParts::Placed("Upgrades Panel", page, kCentre, {0.0f, -10.0f},
                                          {kUpgradeRowSize.x, 3.0f * (kUpgradeRowSize.y + 20.0f)});
    auto* column = rect->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    column->spacing = 20.0f;
    column->childAlignment = Engine::ChildAlignment::UpperCenter;
    auto* panel = rect->gameObject()->AddComponent<UIUpgradesPanel>();
    panel->upgrades = {Upgrades::UpgradeType::Damage, Upgrades::UpgradeType::FireRate,
                       Upgrades::UpgradeType::PlayerHealth};
    panel->upgradeItemsParent = Engine::Ref<RectTransform>(rect->gameObject(), rect);
    panel->upgradeItemPrefab = kUpgradeRowTemplate;
    return panel;
}

// The confirmation over the no-ads panel: a question and the buy and cancel buttons, on a face that takes
// the presses meant for what lies under it.
void NoAdsConfirmation(IAPButton* buy, GameObject* panel) {
    RectTransform* face = UiParts::Placed("Confirmation", panel, kCentre, {0.0f, -30.0f}, {760.0f, 460.0f});
    face->gameObject()->AddComponent<Engine::Image>()->sprite = "panel_frame";
    Engine::Text* title = UiParts::Label(
        UiParts::Placed("Title", face->gameObject(), kTop, {0.0f, -100.0f}, {660.0f, 110.0f}), "", 72);
    title->color = UiParts::kInk;
    Engine::Text* message = UiParts::Label(
        UiParts::Placed("Message", face->gameObject(), kCentre, {0.0f, 10.0f}, {660.0f, 110.0f}),
        "Your tokens switch forced ads off for good.", 40);
    message->color = UiParts::kInk;
    buy->confirmationPopup = face->gameObject();
    buy->confirmationTitleText = title;
    buy->confirmationMessageText = message;
    buy->confirmButton = UiParts::SpriteButton("Confirm Button", face->gameObject(), {-165.0f, -140.0f},
                                               {300.0f, 120.0f}, "BUY", UiParts::kAccent);
    buy->cancelButton = UiParts::SpriteButton("Cancel Button", face->gameObject(), {165.0f, -140.0f},
                                              {300.0f, 120.0f}, "CANCEL", UiParts::kCalm);
}

// The offer's purchase: a token-priced button with the token's icon and the price, the outcome under it
// and a spinner beside it while the purchase runs. The popup points it at NoAds.
IAPButton* RemoveAdsButton(GameObject* panel) {
    Engine::Button* button =
        UiParts::SpriteButton("Remove Ads Button", panel, {0.0f, -150.0f}, {460.0f, 140.0f},
                              IAPButton::kNotAvailable, UiParts::kAccent);
    // Off until the catalog prices it.
    button->interactable = false;
    auto* buy = button->gameObject()->AddComponent<IAPButton>();
    buy->productKey = ProductKeyType::NoAds;
    Engine::Text* price = button->gameObject()->GetComponentInChildren<Engine::Text>();
    // The caption keeps clear of the icon on the left.
    RectTransform::Of(price->transform())->SetOffsetMin({90.0f, 0.0f});
    buy->priceText = price;
    RectTransform* icon =
        UiParts::Placed("Token Icon", button->gameObject(), {0.0f, 0.5f}, {80.0f, 0.0f}, {90.0f, 90.0f});
    auto* iconImage = icon->gameObject()->AddComponent<Engine::Image>();
    iconImage->sprite = "icon_token";
    iconImage->raycastTarget = false;
    RectTransform* spinner = UiParts::Placed("Spinner", panel, kCentre, {290.0f, -150.0f}, {80.0f, 80.0f});
    auto* spinnerImage = spinner->gameObject()->AddComponent<Engine::Image>();
    spinnerImage->sprite = "icon_loading";
    spinnerImage->raycastTarget = false;
    buy->loadingSpinner = spinner->gameObject();
    buy->feedbackText =
        UiParts::Label(UiParts::Placed("Feedback", panel, kCentre, {0.0f, -262.0f}, {760.0f, 60.0f}), "", 40);
    NoAdsConfirmation(buy, panel);
    return buy;
}

// The no-ads offer: a dim back that closes it when pressed and a panel with its own close button and the
// token purchase. It starts closed.
UINoAdsPopUp* NoAdsPopUp(GameObject* page) {
    RectTransform* popUpRect = UiParts::Rect("No Ads Pop Up", page);
    popUpRect->Stretch();
    auto* popUp = popUpRect->gameObject()->AddComponent<UINoAdsPopUp>();
    RectTransform* back = UiParts::Rect("Back", popUpRect->gameObject());
    back->Stretch();
    back->gameObject()->AddComponent<Engine::Image>()->color = UiParts::kCover;
    popUp->backFade = back->gameObject();
    popUp->bigCloseButton = back->gameObject()->AddComponent<Engine::Button>();
    RectTransform* panel =
        UiParts::Placed("Panel", popUpRect->gameObject(), kCentre, {0.0f, 0.0f}, {860.0f, 640.0f});
    panel->gameObject()->AddComponent<Engine::Image>()->sprite = "panel_frame";
    popUp->panelScalable = panel->gameObject();
    Engine::Text* title = UiParts::Label(
        UiParts::Placed("Title", panel->gameObject(), kTop, {0.0f, -150.0f}, {700.0f, 140.0f}), "NO ADS", 96);
    title->color = UiParts::kInk;
    Engine::Text* offer = UiParts::Label(
        UiParts::Placed("Offer", panel->gameObject(), kCentre, {0.0f, 10.0f}, {700.0f, 120.0f}),
        "Play without forced ads.", 52);
    offer->color = UiParts::kInk;
    popUp->smallCloseButton =
        UiParts::IconButton("Close Button", panel->gameObject(), kTopRight, {-40.0f, -40.0f}, "icon_close");
    popUp->removeAdsButton = RemoveAdsButton(panel->gameObject());
    popUpRect->gameObject()->SetActive(false);
    return popUp;
}

// The store page's parts. The scrolling column holds a row per product the shop sells, then the redeem and
// the transfer sections; the sections' amount panels and the rows' confirmations are popups over the whole
// page, made last so they draw over it and take the presses while open.
constexpr glm::vec2 kStoreRowSize{960.0f, 200.0f};
constexpr float kStoreListTop = -350.0f;
constexpr float kRedeemSectionHeight = 560.0f;
constexpr float kTransferSectionHeight = 480.0f;
constexpr Engine::Color kStoreErrorInk{0.78f, 0.16f, 0.16f, 1.0f};
constexpr Engine::Color kStoreBackground{0.18f, 0.25f, 0.42f, 1.0f};

struct StoreProduct {
    ProductKeyType key;
    const char* title;
    const char* icon;
};

constexpr std::array kStoreProducts{
    StoreProduct{ProductKeyType::GoldSmall, "GOLD SMALL", "icon_coin"},
    StoreProduct{ProductKeyType::GoldMedium, "GOLD MEDIUM", "icon_coin"},
    StoreProduct{ProductKeyType::GoldBig, "GOLD BIG", "icon_coin"},
    StoreProduct{ProductKeyType::StarterPack, "STARTER PACK", "icon_star"},
    StoreProduct{ProductKeyType::NoAds, "NO ADS", "icon_no_ads"},
};

Engine::Text* InkLabel(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, const std::string& text, int fontSize) {
    Engine::Text* label =
        UiParts::Label(UiParts::Placed(name, parent, anchor, position, size), text, fontSize);
    label->color = UiParts::kInk;
    return label;
}

// A popup over the page: a dim back that takes the presses behind it and a frame; inactive until opened.
struct StorePopup {
    GameObject* popup;
    GameObject* frame;
};

StorePopup MakeStorePopup(GameObject* page, const std::string& name, glm::vec2 frameSize) {
    RectTransform* popup = UiParts::Rect(name, page);
    popup->Stretch();
    UiParts::Cover(popup->gameObject());
    RectTransform* frame = UiParts::Placed("Frame", popup->gameObject(), kCentre, {0.0f, 0.0f}, frameSize);
    frame->gameObject()->AddComponent<Engine::Image>()->sprite = "panel_frame";
    popup->gameObject()->SetActive(false);
    return {popup->gameObject(), frame->gameObject()};
}

// The token balance: a counter pill with the token's icon.
MirtUIPanelScript* TokenCounter(GameObject* page, glm::vec2 position) {
    const CounterPill pill = MakeCounterPill(page, "Token Panel", position);
    pill.icon->sprite = "icon_token";
    auto* panel = pill.pill->AddComponent<MirtUIPanelScript>();
    panel->currencyText = pill.amount;
    return panel;
}

// A product row: the whole row is the product's button, with its icon, its name and what it gives, the
// price on a pill and the purchase's feedback under it, and a confirmation popup of its own.
IAPButton* StoreProductRow(GameObject* content, GameObject* page, const StoreProduct& product) {
    RectTransform* row = UiParts::Rect(std::string("Product ") + product.title, content);
    row->SetSizeDelta(kStoreRowSize);
    row->gameObject()->AddComponent<Engine::Image>()->sprite = "panel_counter";
    auto* rowButton = row->gameObject()->AddComponent<Engine::Button>();
    RectTransform* iconRect =
        UiParts::Placed("Icon", row->gameObject(), {0.0f, 0.5f}, {100.0f, 0.0f}, {130.0f, 130.0f});
    auto* icon = iconRect->gameObject()->AddComponent<Engine::Image>();
    icon->sprite = product.icon;
    icon->raycastTarget = false;
    UiParts::Label(
        UiParts::Placed("Title", row->gameObject(), {0.0f, 0.5f}, {390.0f, 35.0f}, {460.0f, 70.0f}),
        product.title, 52);
    const int cash = TokenShopManager::PackCash(product.key);
    UiParts::Label(
        UiParts::Placed("Gives", row->gameObject(), {0.0f, 0.5f}, {390.0f, -35.0f}, {460.0f, 60.0f}),
        cash > 0 ? fmt::format("+{0} Money", cash) : std::string(), 40);
    auto* button = row->gameObject()->AddComponent<IAPButton>();
    button->productKey = product.key;
    RectTransform* price =
        UiParts::Placed("Price", row->gameObject(), {1.0f, 0.5f}, {-160.0f, 22.0f}, {260.0f, 100.0f});
    auto* pill = price->gameObject()->AddComponent<Engine::Image>();
    pill->sprite = "button_rounded";
    pill->raycastTarget = false;
    // The price pill shows the row's state: dimmed while the row cannot be bought, darker while pressed.
    rowButton->targetGraphic = pill;
    RectTransform* priceText = UiParts::Rect("Caption", price->gameObject());
    priceText->Stretch();
    button->priceText = UiParts::Label(priceText, "", 44);
    button->feedbackText = UiParts::Label(
        UiParts::Placed("Feedback", row->gameObject(), {1.0f, 0.5f}, {-200.0f, -66.0f}, {400.0f, 50.0f}), "",
        30);
    RectTransform* spinner =
        UiParts::Placed("Spinner", row->gameObject(), {1.0f, 0.5f}, {-330.0f, 22.0f}, {70.0f, 70.0f});
    auto* spinnerImage = spinner->gameObject()->AddComponent<Engine::Image>();
    spinnerImage->sprite = "icon_loading";
    spinnerImage->raycastTarget = false;
    button->loadingSpinner = spinner->gameObject();

    const StorePopup confirm =
        MakeStorePopup(page, std::string("Confirm ") + product.title, {820.0f, 560.0f});
    button->confirmationPopup = confirm.popup;
    button->confirmationTitleText =
        InkLabel(confirm.frame, "Title", kTop, {0.0f, -110.0f}, {720.0f, 110.0f}, "", 60);
    button->confirmationMessageText =
        InkLabel(confirm.frame, "Message", kCentre, {0.0f, 30.0f}, {720.0f, 120.0f}, product.title, 54);
    button->confirmButton = UiParts::SpriteButton("Confirm Button", confirm.frame, {-190.0f, -170.0f},
                                                  {320.0f, 140.0f}, "BUY", UiParts::kAccent);
    button->cancelButton = UiParts::SpriteButton("Cancel Button", confirm.frame, {190.0f, -170.0f},
                                                 {320.0f, 140.0f}, "CANCEL", UiParts::kCalm);
    return button;
}

// A section of the column: a light card with its title.
RectTransform* StoreSection(GameObject* content, const char* name, const std::string& title, float height) {
    RectTransform* section = UiParts::Rect(name, content);
    section->SetSizeDelta({kStoreRowSize.x, height});
    auto* card = section->gameObject()->AddComponent<Engine::Image>();
    card->sprite = "panel_frame";
    card->raycastTarget = false;
    InkLabel(section->gameObject(), "Title", kTop, {0.0f, -60.0f}, {880.0f, 80.0f}, title, 56);
    return section;
}

// A balance of a section: its name over its amount, at x across the card.
Engine::Text* StoreSectionBalance(GameObject* section, const char* name, float x) {
    InkLabel(section, (std::string(name) + " Caption").c_str(), kTop, {x, -135.0f}, {280.0f, 50.0f}, name,
             36);
    Engine::Text* amount = InkLabel(section, name, kTop, {x, -190.0f}, {300.0f, 64.0f}, "0", 48);
    amount->SetWrap(false);
    return amount;
}

// The parts an amount panel has in both sections.
struct AmountPanelParts {
    GameObject* popup;
    Engine::InputField* field;
    Engine::Text* available;
    Engine::Text* estimate;
    Engine::Button* confirm;
    Engine::Button* cancel;
    Engine::Text* error;
};

AmountPanelParts StoreAmountPanel(GameObject* page, const char* name, const std::string& title,
                                  const std::string& confirmCaption) {
    const StorePopup panel = MakeStorePopup(page, name, {860.0f, 900.0f});
    AmountPanelParts parts{};
    parts.popup = panel.popup;
    InkLabel(panel.frame, "Title", kTop, {0.0f, -100.0f}, {760.0f, 100.0f}, title, 68);
    parts.available = InkLabel(panel.frame, "Available", kCentre, {0.0f, 230.0f}, {760.0f, 64.0f}, "", 46);
    RectTransform* fieldRect =
        UiParts::Placed("Amount", panel.frame, kCentre, {0.0f, 110.0f}, {600.0f, 130.0f});
    fieldRect->gameObject()->AddComponent<Engine::Image>();
    parts.field = fieldRect->gameObject()->AddComponent<Engine::InputField>();
    parts.field->contentType = Engine::ContentType::IntegerNumber;
    parts.field->characterLimit = 9;
    RectTransform* fieldText = UiParts::Rect("Text", fieldRect->gameObject());
    fieldText->Stretch();
    Engine::Text* typed = UiParts::PlainLabel(fieldText->gameObject(), 64);
    typed->color = UiParts::kInk;
    parts.field->textComponent = typed;
    parts.estimate = InkLabel(panel.frame, "Estimate", kCentre, {0.0f, -10.0f}, {760.0f, 64.0f}, "", 46);
    parts.error = InkLabel(panel.frame, "Error", kCentre, {0.0f, -120.0f}, {780.0f, 130.0f}, "", 38);
    parts.error->color = kStoreErrorInk;
    parts.confirm = UiParts::SpriteButton("Confirm Button", panel.frame, {-200.0f, -320.0f}, {360.0f, 140.0f},
                                          confirmCaption, UiParts::kAccent);
    parts.cancel = UiParts::SpriteButton("Cancel Button", panel.frame, {200.0f, -320.0f}, {360.0f, 140.0f},
                                         "CANCEL", UiParts::kCalm);
    // Both captions on one line: "CONFIRM TRANSFER" is the longest.
    for (Engine::Button* button : {parts.confirm, parts.cancel})
        button->gameObject()->GetComponentInChildren<Engine::Text>(true)->SetFontSize(34);
    return parts;
}

UIRedeemWidget* RedeemSection(GameObject* content, GameObject* page) {
    RectTransform* section = StoreSection(content, "Redeem Section", "REDEEM FOR MIRT", kRedeemSectionHeight);
    GameObject* card = section->gameObject();
    auto* widget = card->AddComponent<UIRedeemWidget>();
    widget->currentCashText = StoreSectionBalance(card, "MONEY", -300.0f);
    widget->currentRewardPointsText = StoreSectionBalance(card, "POINTS", 0.0f);
    widget->currentMirtText = StoreSectionBalance(card, "MIRT", 300.0f);
    widget->requirementsText = InkLabel(card, "Requirements", kTop, {0.0f, -285.0f}, {700.0f, 90.0f}, "", 30);
    // The locked strip lies over the requirements line, so a locked account reads the same text by a lock;
    // it is nearly opaque and as tall as the line's two wrapped rows, which must not show through.
    RectTransform* locked = UiParts::Placed("Locked", card, kTop, {0.0f, -285.0f}, {900.0f, 110.0f});
    locked->gameObject()->AddComponent<Engine::Image>()->sprite = "panel_toast";
    RectTransform* lockIcon =
        UiParts::Placed("Lock", locked->gameObject(), {0.0f, 0.5f}, {50.0f, 0.0f}, {60.0f, 60.0f});
    auto* lockImage = lockIcon->gameObject()->AddComponent<Engine::Image>();
    lockImage->sprite = "icon_lock";
    lockImage->raycastTarget = false;
    widget->lockedText = UiParts::Label(
        UiParts::Placed("Locked Text", locked->gameObject(), kCentre, {30.0f, 0.0f}, {800.0f, 100.0f}), "",
        36);
    widget->lockedPanel = locked->gameObject();
    widget->minAmountText = InkLabel(card, "Minimum", kTop, {0.0f, -370.0f}, {880.0f, 50.0f}, "", 36);
    RectTransform* active = UiParts::Rect("Active", card);
    active->Stretch();
    widget->activePanel = active->gameObject();
    Engine::Button* button =
        UiParts::SpriteButton("Redeem Button", card, {0.0f, -175.0f}, {700.0f, 130.0f}, "", UiParts::kAccent);
    widget->redeemButton = button;
    widget->redeemButtonText = button->gameObject()->GetComponentInChildren<Engine::Text>();

    const AmountPanelParts panel =
        StoreAmountPanel(page, "Redeem Panel", "REDEEM CASH", UIRedeemWidget::kConfirmCaption);
    widget->redeemPanel = panel.popup;
    widget->amountInputField = panel.field;
    widget->availableCashText = panel.available;
    widget->estimatedMirtText = panel.estimate;
    widget->confirmRedeemButton = panel.confirm;
    widget->cancelRedeemButton = panel.cancel;
    widget->errorText = panel.error;
    return widget;
}

UITransferWidget* TransferSection(GameObject* content, GameObject* page) {
    RectTransform* section =
        StoreSection(content, "Transfer Section", "TRANSFER POINTS", kTransferSectionHeight);
    GameObject* card = section->gameObject();
    auto* widget = card->AddComponent<UITransferWidget>();
    widget->currentMoneyText = StoreSectionBalance(card, "MONEY", -200.0f);
    widget->currentRewardPointsText = StoreSectionBalance(card, "POINTS", 200.0f);
    widget->requirementsText = InkLabel(card, "Requirements", kTop, {0.0f, -270.0f}, {880.0f, 60.0f}, "", 36);
    Engine::Button* button = UiParts::SpriteButton("Transfer Button", card, {0.0f, -150.0f}, {700.0f, 130.0f},
                                                   "", UiParts::kAccent);
    widget->transferButton = button;
    widget->transferButtonText = button->gameObject()->GetComponentInChildren<Engine::Text>();

    const AmountPanelParts panel =
        StoreAmountPanel(page, "Transfer Panel", "TRANSFER POINTS", UITransferWidget::kConfirmCaption);
    widget->transferPanel = panel.popup;
    widget->amountInputField = panel.field;
    widget->availableRewardPointsText = panel.available;
    widget->estimatedMoneyText = panel.estimate;
    widget->confirmTransferButton = panel.confirm;
    widget->cancelTransferButton = panel.cancel;
    widget->errorText = panel.error;
    return widget;
}

// The scroll view under the header; returns its content, whose column the page sizes on every showing.
RectTransform* StoreList(UIStore* store, GameObject* page) {
    RectTransform* view = UiParts::Rect("Scroll View", page);
    view->Stretch();
    view->SetOffsetMin({40.0f, 40.0f});
    view->SetOffsetMax({-40.0f, kStoreListTop});
    // Clear, so drags between the rows still scroll.
    view->gameObject()->AddComponent<Engine::Image>()->color = Engine::Color::Clear;
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* viewport = UiParts::Rect("Viewport", view->gameObject());
    viewport->Stretch();
    viewport->gameObject()->AddComponent<Engine::RectMask>();
    RectTransform* content = UiParts::Rect("Content", viewport->gameObject());
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* column = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    column->childAlignment = Engine::ChildAlignment::UpperCenter;
    column->padding.top = 20.0f;
    column->padding.bottom = 20.0f;
    column->spacing = 10.0f;
    scroll->viewport = viewport;
    scroll->content = content;
    store->layout = column;
    store->content = Engine::Ref<RectTransform>(content->gameObject(), content);
    return content;
}

}  // namespace

void BuildMainMenu(GameObject* root) {
    auto* menu = MakePage<UIMainMenu>("Main Menu", root);
    GameObject* page = SafeArea(menu);
    // The title and the caption under it hang from the same edge: hung from different ones, a screen taller
    // than the reference moved the caption up past the title.
    UiParts::Label(UiParts::Placed("Title", page, kTop, {0.0f, -430.0f}, {960.0f, 160.0f}), "KESTRUN",
                   kTitleFontSize);
    LevelCaption(page, {0.0f, -580.0f});
    CurrencyUIPanelSimple* coins = CoinsPanelWithAddButton(page);
    menu->coinsPanel = coins;
    menu->coinsLabel = coins->gameObject();
    // Beside the coins, clear of the settings button in the other corner.
    menu->rewardPointsPanel =
        CounterPanel(page, "Reward Points Panel", CurrencyType::RewardPoints, {-580.0f, -110.0f});
    menu->playButton =
        UiParts::SpriteButton("Play Button", page, {0.0f, -420.0f}, kWideButton, "PLAY", UiParts::kAccent);
    // The play button is the tap-to-play caption here: it pops in and pulses.
    menu->tapToPlayRect = Engine::Ref<RectTransform>(menu->playButton->gameObject(),
                                                     RectTransform::Of(menu->playButton->transform()));
    Engine::Button* reset =
        UiParts::IconButton("Reset Button", page, kBottomLeft, {130.0f, 130.0f}, "icon_reset");
    reset->gameObject()->AddComponent<ResetButtonHandler>();
    menu->resetButtonRect =
        Engine::Ref<RectTransform>(reset->gameObject(), RectTransform::Of(reset->transform()));
    SettingsButton(page);
    menu->upgradesPanel = UpgradesPanel(page);
    // Under the coins counter; hidden, it sits past the right edge.
    Engine::Button* noAds =
        UiParts::IconButton("No Ads Button", page, kTopRight, {-110.0f, -260.0f}, "icon_no_ads");
    menu->noAdsButton.rect =
        Engine::Ref<RectTransform>(noAds->gameObject(), RectTransform::Of(noAds->transform()));
    menu->noAdsButton.button = noAds;
    // Under the no-ads button; it slides the same way.
    Engine::Button* store =
        UiParts::IconButton("Store Button", page, kTopRight, {-110.0f, -420.0f}, "icon_store");
    menu->iapStoreButton.rect =
        Engine::Ref<RectTransform>(store->gameObject(), RectTransform::Of(store->transform()));
    menu->iapStoreButton.button = store;
    // Last, so it draws over the page's content.
    menu->noAdsPopUp = NoAdsPopUp(page);
}

void BuildGame(GameObject* root, bool debugKeysHint) {
    auto* game = MakePage<UIGame>("Game", root);
    game->inputHandler = DragArea(game->gameObject());
    GameObject* page = SafeArea(game);
    // Under the two counters of the top right corner, clear of both whatever the level's number.
    game->levelNumberText = LevelCaption(page, {0.0f, -370.0f});
    game->coinsPanel = CoinsPanel(page);
    // The run's reward points (the chest's reward flies here).
    CounterPanel(page, "Cash Panel", CurrencyType::RewardPoints, {-220.0f, -235.0f});
    game->pauseButton = UiParts::IconButton("Pause Button", page, kTopLeft, {130.0f, -110.0f}, "icon_pause");
    if (!debugKeysHint) return;
    RectTransform* hint = UiParts::Placed("Keys", page, {0.5f, 0.0f}, {0.0f, 120.0f}, {1000.0f, 100.0f});
    UiParts::Label(hint, "F fails   C completes   Esc or P pauses", 40);
}

void BuildComplete(GameObject* root) {
    auto* complete = MakePage<UIComplete>("Complete", root);
    UiParts::Cover(complete->gameObject());
    GameObject* page = SafeArea(complete);
    complete->levelCompleteLabel = Title(page, "LEVEL\nCOMPLETE", 450.0f);
    CompleteRewardRow(complete, page);
    // The reward is credited in reward points, so their counter is the one that rises.
    GameObject* coins =
        CounterPanel(page, "Coins Panel", CurrencyType::RewardPoints, {-220.0f, -110.0f})->gameObject();
    RectTransform* coinsRect = RectTransform::Of(coins->transform());
    complete->coinsPanel = Engine::Ref<RectTransform>(coins, coinsRect);
    Engine::Button* bonus =
        UiParts::SpriteButton("Bonus Button", page, {0.0f, -250.0f}, kWideButton, "BONUS", UiParts::kAccent);
    AdBadge(bonus->gameObject());
    complete->multiplyRewardButton = bonus;
    Engine::Button* decline = UiParts::SpriteButton("No Thanks Button", page, {0.0f, -480.0f}, kWideButton,
                                                    UIComplete::kNoThanksText, UiParts::kCalm);
    complete->noThanksButton = decline;
    complete->noThanksButtonText = decline->gameObject()->GetComponentInChildren<Engine::Text>();
    // Last, so it draws over the page's content.
    complete->ads = PictureAdPanel(page);
}

void BuildGameOver(GameObject* root) {
    auto* gameOver = MakePage<UIGameOver>("Game Over", root);
    UiParts::Cover(gameOver->gameObject());
    GameObject* page = SafeArea(gameOver);
    gameOver->noThanksDelay = kNoThanksDelay;
    gameOver->levelFailed = Title(page, "LEVEL\nFAILED", 300.0f)->gameObject();
    // The holder pops in; the button inside it pulses, so the two scales never fight.
    RectTransform* holder = UiParts::Placed("Revive Holder", page, kCentre, {0.0f, -250.0f}, kWideButton);
    gameOver->continueButtonScalable = holder->gameObject();
    Engine::Button* revive = UiParts::SpriteButton("Revive Button", holder->gameObject(), {0.0f, 0.0f},
                                                   kWideButton, "REVIVE", UiParts::kAccent);
    RectTransform* adIcon =
        UiParts::Placed("Ad Icon", revive->gameObject(), {0.0f, 0.5f}, {90.0f, 0.0f}, {96.0f, 96.0f});
    auto* icon = adIcon->gameObject()->AddComponent<Engine::Image>();
    icon->sprite = "icon_ad_video";
    icon->raycastTarget = false;
    gameOver->continueButton = revive;
    Engine::Button* decline =
        UiParts::SpriteButton("Menu Button", page, {0.0f, -480.0f}, kWideButton, "MENU", UiParts::kCalm);
    gameOver->noThanksButton = decline;
    gameOver->noThanksText = decline->gameObject()->GetComponentInChildren<Engine::Text>();
}

void BuildPauseMenu(GameObject* root) {
    auto* pause = MakePage<UIPauseMenu>("Pause Menu", root);
    UiParts::Cover(pause->gameObject());
    GameObject* page = SafeArea(pause);
    Engine::Text* title = Title(page, "PAUSED", 300.0f);
    pause->pauseTitleRect =
        Engine::Ref<RectTransform>(title->gameObject(), RectTransform::Of(title->transform()));
    pause->resumeButton = UiParts::SpriteButton("Resume Button", page, {0.0f, -250.0f}, kWideButton, "RESUME",
                                                UiParts::kAccent);
    pause->quitButton =
        UiParts::SpriteButton("Quit Button", page, {0.0f, -480.0f}, kWideButton, "QUIT", UiParts::kCalm);
}

void BuildSettings(GameObject* root) {
    auto* settings = MakePage<UISettings>("Settings", root);
    RectTransform* background = UiParts::Rect("Background", settings->gameObject());
    background->Stretch();
    auto* dim = background->gameObject()->AddComponent<Engine::Image>();
    dim->color = {0.0f, 0.0f, 0.0f, 0.0f};
    settings->backgroundImage = dim;
    GameObject* page = SafeArea(settings);

    RectTransform* panel =
        UiParts::Placed("Panel", page, kCentre, UISettings::kHiddenPosition, {kSettingsPanelWidth, 0.0f});
    panel->gameObject()->AddComponent<Engine::Image>()->sprite = "panel_frame";
    settings->panelRectTransform = Engine::Ref<RectTransform>(panel->gameObject(), panel);
    Engine::Text* title =
        UiParts::Label(UiParts::Placed("Title", panel->gameObject(), kTop, {0.0f, -120.0f}, {600.0f, 120.0f}),
                       "SETTINGS", 80);
    title->color = UiParts::kInk;
    settings->closeButton =
        UiParts::IconButton("Close Button", panel->gameObject(), kTopRight, {-100.0f, -100.0f}, "icon_close");
    settings->closeButton->gameObject()->AddComponent<ArcadeButtonFeedback>();

    // The margins around the rows and the title above them: the content's own height, made positive.
    RectTransform* content = UiParts::Rect("Content", panel->gameObject());
    content->Stretch();
    content->SetOffsetMin({60.0f, 80.0f});
    content->SetOffsetMax({-60.0f, -220.0f});
    auto* column = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childControlHeight = false;
    column->childForceExpandWidth = true;
    column->childForceExpandHeight = false;
    column->childAlignment = Engine::ChildAlignment::UpperCenter;
    settings->contentRectTransform = Engine::Ref<RectTransform>(content->gameObject(), content);

    SettingsToggles(content->gameObject());
    SettingsRow<SettingsLinkButton>(content->gameObject(), "Rate Row", "RATE US")->url =
        DeploymentSettings::StoreLink();
    SettingsRow<SettingsPrivacyButton>(content->gameObject(), "Privacy Row", "PRIVACY POLICY");
    SettingsRow<SettingsTermsButton>(content->gameObject(), "Terms Row", "TERMS OF USE");
    SettingsRow<SettingsRestoreButton>(content->gameObject(), "Restore Row", "RESTORE PURCHASES");
}

void BuildStore(GameObject* root) {
    auto* store = MakePage<UIStore>("Store", root);
    // Opaque: the menu under it would show through the gaps between the rows.
    RectTransform* background = UiParts::Rect("Background", store->gameObject());
    background->Stretch();
    background->gameObject()->AddComponent<Engine::Image>()->color = kStoreBackground;
    GameObject* page = SafeArea(store);
    UiParts::Label(UiParts::Placed("Title", page, kTop, {0.0f, -110.0f}, {600.0f, 130.0f}), "STORE", 96);
    store->closeButton =
        UiParts::IconButton("Close Button", page, kTopRight, {-110.0f, -110.0f}, "icon_close");
    // Under the title, across the page: Money, reward points, tokens.
    store->moneyUI = CounterPanel(page, "Money Panel", CurrencyType::Money, {-890.0f, -250.0f});
    store->rewardPointsUI =
        CounterPanel(page, "Reward Points Panel", CurrencyType::RewardPoints, {-540.0f, -250.0f});
    store->mirtUI = TokenCounter(page, {-190.0f, -250.0f});

    RectTransform* content = StoreList(store, page);
    for (const StoreProduct& product : kStoreProducts)
        StoreProductRow(content->gameObject(), page, product);
    UIRedeemWidget* redeem = RedeemSection(content->gameObject(), page);
    store->redeemWidget = redeem;
    store->redeemSection =
        Engine::Ref<RectTransform>(redeem->gameObject(), RectTransform::Of(redeem->transform()));
    UITransferWidget* transfer = TransferSection(content->gameObject(), page);
    store->transferWidget = transfer;
    store->transferSection =
        Engine::Ref<RectTransform>(transfer->gameObject(), RectTransform::Of(transfer->transform()));
}

void BuildResetPopup(GameObject* root, GameController& controller) {
    RectTransform* popup = UiParts::Rect("Reset Confirmation", root);
    popup->Stretch();
    UiParts::Cover(popup->gameObject());
    RectTransform* frame =
        UiParts::Placed("Frame", popup->gameObject(), kCentre, {0.0f, 0.0f}, {900.0f, 760.0f});
    frame->gameObject()->AddComponent<Engine::Image>()->sprite = "panel_frame";
    controller.resetConfirmationPopup = popup->gameObject();
    Engine::Text* title = UiParts::Label(
        UiParts::Placed("Title", frame->gameObject(), kTop, {0.0f, -110.0f}, {800.0f, 120.0f}), "", 72);
    title->color = UiParts::kInk;
    controller.resetConfirmationTitleText = title;
    Engine::Text* message = UiParts::Label(
        UiParts::Placed("Message", frame->gameObject(), kCentre, {0.0f, 90.0f}, {780.0f, 260.0f}), "", 54);
    message->color = UiParts::kInk;
    controller.resetConfirmationMessageText = message;
    controller.resetConfirmButton =
        UiParts::SpriteButton("Confirm Button", frame->gameObject(), {-200.0f, -220.0f}, {340.0f, 150.0f},
                              "RESET", UiParts::kAccent);
    controller.resetCancelButton = UiParts::SpriteButton(
        "Cancel Button", frame->gameObject(), {200.0f, -220.0f}, {340.0f, 150.0f}, "CANCEL", UiParts::kCalm);
}

}  // namespace Virelo::GamePageLayouts
