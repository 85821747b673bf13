/*
 * Builds the test ad overlay in code and turns its button presses into reports to the ads manager.
 * CreateDummyCanvas assembles the canvas, the banner and two panels and stores pointers to them;
 * Init has to follow, since it attaches the press listeners and moves the banner to its configured
 * edge. The show methods just switch an object on. A close or reward press reports the result
 * first and then closes its panel, which reports the close.
 */
#include "monetization/ads/ad_dummy_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/text/text_alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_utils.h"
#include "monetization/ads/ads_manager.h"

namespace Virelo {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

constexpr Engine::Color kBannerColour{0.207f, 0.305f, 0.717f, 1.0f};  // also the buttons'
constexpr Engine::Color kPanelColour{0.211f, 0.211f, 0.321f, 1.0f};
constexpr glm::vec2 kButtonSize{600.0f, 200.0f};
// Heights of the buttons' lower edges above the bottom of the panel. With buttons 200 high, the
// close button spans 360 to 560 and the reward button starts at 600, which leaves a gap of 40.
constexpr float kCloseButtonY = 360.0f;
constexpr float kGetRewardButtonY = 600.0f;

RectTransform* MakeRect(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::CreateWithTransform<RectTransform>(
        name, parent != nullptr ? parent->transform() : nullptr);
    // The cast holds because the object was created with a RectTransform as its transform.
    return static_cast<RectTransform*>(object->transform());
}

void MakeLabel(RectTransform* rect, const std::string& caption, int fontSize) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetText(caption);
    text->SetFontSize(fontSize);
    text->SetBold(true);
    text->SetAlignment(Engine::HorizontalAlignment::Centre, Engine::VerticalAlignment::Middle);
    text->color = Engine::Color::White;
    // The caption covers the whole button, so as a raycast target it would be hit in front of the
    // button's own image.
    text->raycastTarget = false;
}

// A child that fills its parent, with a centred bold caption.
void FillingLabel(GameObject* parent, const std::string& caption, int fontSize) {
    RectTransform* rect = MakeRect("Text", parent);
    rect->Stretch();
    MakeLabel(rect, caption, fontSize);
}

Engine::Image* Painted(RectTransform* rect, Engine::Color colour) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->color = colour;
    return image;
}

PressButton* MakeButton(const std::string& name, GameObject* panel, float y, const std::string& caption) {
    RectTransform* rect = MakeRect(name, panel);
    // Anchors and pivot both sit at the bottom centre, so y is the distance between the lower
    // edges of panel and button whatever the screen height.
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta(kButtonSize);
    rect->SetAnchoredPosition({0.0f, y});
    Engine::Image* image = Painted(rect, kBannerColour);
    auto* button = rect->gameObject()->AddComponent<PressButton>();
    button->targetGraphic = image;
    FillingLabel(rect->gameObject(), caption, 60);
    return button;
}

// A full-screen panel with its title, hidden.
GameObject* MakePanel(const std::string& name, GameObject* root, const std::string& title) {
    RectTransform* panel = MakeRect(name, root);
    panel->Stretch();
    Painted(panel, kPanelColour);
    RectTransform* heading = MakeRect("Title", panel->gameObject());
    // The anchors span the panel's width at half height, so a size delta of 0 in x means as wide
    // as the panel, and the title is centred 200 units above the middle.
    heading->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    heading->SetPivot({0.5f, 0.5f});
    heading->SetSizeDelta({0.0f, 100.0f});
    heading->SetAnchoredPosition({0.0f, 200.0f});
    MakeLabel(heading, title, 62);
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

void SetActive(GameObject* object, bool value) {
    // The object pointers start as null and are public, so showing or hiding a part that was never
    // set does nothing.
    if (object != nullptr) object->SetActive(value);
}

}  // namespace

AdDummyController* AdDummyController::CreateDummyCanvas() {
    RectTransform* rootRect = MakeRect("[ADS DUMMY CANVAS]", nullptr);
    GameObject* root = rootRect->gameObject();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->scaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    UIUtils::ApplyScalerMatch(*scaler);
    root->AddComponent<Engine::GraphicRaycaster>();
    // The controller sits on the canvas root, so the children it points to hang below its own
    // object.
    auto* controller = root->AddComponent<AdDummyController>();

    RectTransform* banner = MakeRect("Banner", root);
    // Anchored along the full width of the top edge for now; Init anchors it again once the
    // settings are known.
    banner->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    banner->SetPivot({0.5f, 1.0f});
    banner->SetSizeDelta({0.0f, kBannerHeight});
    banner->SetAnchoredPosition({0.0f, 0.0f});
    Painted(banner, kBannerColour);
    FillingLabel(banner->gameObject(), "TEST BANNER", 30);
    banner->gameObject()->SetActive(false);
    controller->bannerObject = banner->gameObject();

    controller->interstitialObject = MakePanel("Interstitial", root, "TEST INTERSTITIAL");
    // The panel is already inactive here, so its buttons stay hidden until the panel is shown.
    controller->interstitialCloseButton =
        MakeButton("Close Button", controller->interstitialObject, kCloseButtonY, "CLOSE");

    controller->rewardedVideoObject = MakePanel("Rewarded Video", root, "TEST REWARDED VIDEO");
    controller->rewardedVideoCloseButton =
        MakeButton("Close Button", controller->rewardedVideoObject, kCloseButtonY, "CLOSE");
    controller->rewardedVideoGetRewardButton =
        MakeButton("Get Reward Button", controller->rewardedVideoObject, kGetRewardButtonY, "GET REWARD");
    return controller;
}

void AdDummyController::Init(const AdsSettings& settings) {
    bannerRect = bannerObject != nullptr ? static_cast<RectTransform*>(bannerObject->transform()) : nullptr;
    // Call Init once for each controller: another call would add the same listeners again, and one
    // press would then run its handler twice.
    if (interstitialCloseButton != nullptr)
        interstitialCloseButton->onPress.AddListener([this] { OnInterstitialCloseClicked(); });
    if (rewardedVideoCloseButton != nullptr)
        rewardedVideoCloseButton->onPress.AddListener([this] { OnRewardedCloseClicked(); });
    if (rewardedVideoGetRewardButton != nullptr)
        rewardedVideoGetRewardButton->onPress.AddListener([this] { OnGetRewardClicked(); });
    GameObject::DontDestroyOnLoad(gameObject());
    // The wiring and the move out of the scene are done before this return, so an overlay without
    // a banner still has working panels.
    if (bannerRect == nullptr) return;
    switch (settings.dummyContainer.bannerPosition) {
        case BannerPosition::Top:
            bannerRect->SetPivot({0.5f, 1.0f});
            bannerRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            break;
        case BannerPosition::Bottom:
            bannerRect->SetPivot({0.5f, 0.0f});
            bannerRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
            break;
    }
    // Pivot and anchors lie on the same edge, so a zero offset puts the banner flush against it,
    // reaching inwards by its height. The size set at creation is kept.
    bannerRect->SetAnchoredPosition({0.0f, 0.0f});
}

void AdDummyController::ShowBanner() {
    SetActive(bannerObject, true);
}

void AdDummyController::HideBanner() {
    SetActive(bannerObject, false);
}

void AdDummyController::ShowInterstitial() {
    SetActive(interstitialObject, true);
}

void AdDummyController::ShowRewardedVideo() {
    SetActive(rewardedVideoObject, true);
}

void AdDummyController::CloseInterstitial() {
    SetActive(interstitialObject, false);
    AdsManager::ReportAdClosed(AdProvider::Dummy, AdType::Interstitial);
}

void AdDummyController::CloseRewardedVideo() {
    SetActive(rewardedVideoObject, false);
    AdsManager::ReportAdClosed(AdProvider::Dummy, AdType::RewardedVideo);
}

void AdDummyController::OnInterstitialCloseClicked() {
    // The result is only queued here, while the close raises its listeners at once. Those
    // listeners therefore run before the caller's callback, which waits for ProcessEvents.
    AdsManager::ReportInterstitialResult(true);
    CloseInterstitial();
}

void AdDummyController::OnRewardedCloseClicked() {
    // This answers the request with no reward and ends the manager's wait, so a further reward
    // report for the same request is ignored.
    AdsManager::ReportReward(false);
    CloseRewardedVideo();
}

void AdDummyController::OnGetRewardClicked() {
    // A press that arrives after the panel has been closed must not earn a reward or report a
    // second close.
    if (rewardedVideoObject == nullptr || !rewardedVideoObject->activeSelf()) return;
    AdsManager::ReportReward(true);
    CloseRewardedVideo();
}

}  // namespace Virelo
