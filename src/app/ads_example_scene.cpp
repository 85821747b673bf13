/*
 * Builds the ads example screen in code: a canvas with a safe panel, a titled section with three
 * buttons for each kind of ad and for consent, a row of tools and a hidden log panel. The
 * AdsManagerExampleScript on the canvas is created first, and each part is then stored in its
 * fields as it is built. Ad buttons call the script directly, while the consent, log and test
 * suite buttons are only handed over to it.
 */
#include "app/ads_example_scene.h"

#include "app/example_scene_parts.h"
#include "app/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/examples/ads_manager_example_script.h"

namespace Virelo {
namespace {

using Engine::GameObject;
using ExampleSceneParts::ButtonRow;
using ExampleSceneParts::Caption;
using ExampleSceneParts::kTop;

constexpr Engine::Color kLogPanelColour{0.02f, 0.03f, 0.07f, 0.96f};
// The section centres lie 270 units apart, so this height leaves a gap of 20 between neighbours.
constexpr glm::vec2 kSectionSize{1000.0f, 250.0f};
constexpr int kSectionTitleSize = 56;

// A block of the safe panel, centred `y` below its top, with its title along the top edge.
GameObject* Section(const char* name, GameObject* parent, float y, const char* title,
                    Engine::Text** titleText) {
    GameObject* section = UiParts::Placed(name, parent, kTop, {0.0f, y}, kSectionSize)->gameObject();
    Engine::Text* text = Caption("Title", section, -45.0f, {1000.0f, 90.0f}, title, kSectionTitleSize);
    // Null is allowed for a section whose title the script does not need, as with consent.
    if (titleText != nullptr) *titleText = text;
    return section;
}

// Copies the row's pointers in their order from left to right; the buttons stay owned by the
// scene.
std::vector<Engine::Button*> AsList(const std::array<Engine::Button*, 3>& buttons) {
    return {buttons.begin(), buttons.end()};
}

// Over the whole safe panel, hidden at first: the log lines and the close button.
void BuildLogPanel(GameObject* safe, AdsManagerExampleScript& script) {
    Engine::RectTransform* panel = UiParts::Rect("Log Panel", safe);
    panel->Stretch();
    panel->gameObject()->AddComponent<Engine::Image>()->color = kLogPanelColour;  // takes the taps behind it
    Caption("Log Title", panel->gameObject(), -90.0f, {600.0f, 100.0f}, "Log", 64);
    script.logCloseButton = UiParts::SpriteButton("Close", panel->gameObject(), {0.0f, 0.0f},
                                                  {260.0f, 120.0f}, "Close", UiParts::kCalm);
    auto* close = Engine::RectTransform::Of(script.logCloseButton->transform());
    // The button is created at its parent's centre and then moved to the top edge. The anchors are
    // set first because the position is measured from them; -90 puts it level with the title.
    close->SetAnchors(kTop, kTop);
    close->SetAnchoredPosition({360.0f, -90.0f});
    Engine::RectTransform* lines = UiParts::Rect("Log Text", panel->gameObject());
    lines->Stretch();
    // Margins of 50 at the sides and 40 below; the 180 above keeps the lines clear of the title
    // and the close button, which reach down to about 150.
    lines->SetOffsetMin({50.0f, 40.0f});
    lines->SetOffsetMax({-50.0f, -180.0f});
    script.logText = ExampleSceneParts::LogLines(lines);
    // The script keeps the panel itself so that it can still reach it once hidden. Hiding comes
    // last, when all the parts are in place.
    script.logPanelObject = panel->gameObject();
    script.logPanelObject->SetActive(false);
}

}  // namespace

void BuildAdsExampleScene() {
    GameObject* canvas = ExampleSceneParts::SceneCanvas("Ads Example Canvas");
    Engine::RectTransform* safeRect = ExampleSceneParts::SafePanel(canvas);
    GameObject* safe = safeRect->gameObject();
    // The button actions below capture this pointer, so the script must outlive them; it does as
    // part of the canvas that holds the buttons.
    auto* script = canvas->AddComponent<AdsManagerExampleScript>();
    script->saveArea.safePanels.emplace_back(safeRect->gameObject(), safeRect);

    Caption("Heading", safe, -110.0f, {1000.0f, 120.0f}, "Ads Manager", 80);

    // The script wires the consent buttons itself.
    GameObject* ump = Section("UMP", safe, -330.0f, "Consent (UMP)", nullptr);
    // The null actions leave these buttons without an effect until the script adds one. The
    // indices below follow the order of the labels here, so the two must change together.
    const auto umpButtons =
        ButtonRow(ump, -30.0f, {{{"Reset", nullptr}, {"Status", nullptr}, {"Required?", nullptr}}});
    script->umpPanelObject = ump;
    script->umpResetButton = umpButtons[0];
    script->umpStatusButton = umpButtons[1];
    script->umpRequirementButton = umpButtons[2];

    // The title's text is handed to the script, unlike the consent section's.
    GameObject* banner = Section("Banner", safe, -600.0f, "Banner", &script->bannerTitleText);
    script->bannerButtons = AsList(ButtonRow(banner, -30.0f,
                                             {{{"Show", [script] { script->ShowBannerButton(); }},
                                               {"Hide", [script] { script->HideBannerButton(); }},
                                               {"Destroy", [script] { script->DestroyBannerButton(); }}}}));

    GameObject* interstitial =
        Section("Interstitial", safe, -870.0f, "Interstitial", &script->interstitialTitleText);
    // "Is Loaded" only asks for the status; requesting and showing are separate steps the user
    // takes with the other two buttons.
    script->interstitialButtons =
        AsList(ButtonRow(interstitial, -30.0f,
                         {{{"Is Loaded", [script] { script->InterstitialStatusButton(); }},
                           {"Request", [script] { script->RequestInterstitialButton(); }},
                           {"Show", [script] { script->ShowInterstitialButton(); }}}}));

    GameObject* rewarded =
        Section("Rewarded Video", safe, -1140.0f, "Rewarded Video", &script->rewardVideoTitleText);
    // The same three actions in the same order as the interstitial row, so an index means the same
    // in both lists.
    script->rewardVideoButtons =
        AsList(ButtonRow(rewarded, -30.0f,
                         {{{"Is Loaded", [script] { script->RewardedVideoStatusButton(); }},
                           {"Request", [script] { script->RequestRewardedVideoButton(); }},
                           {"Show", [script] { script->ShowRewardedVideoButton(); }}}}));

    // Placed directly rather than through Section, as this row has no title. Its two halves, 400
    // wide and centred at -250 and 250, leave 100 between them and fit the width of 1000.
    GameObject* tools = UiParts::Placed("Tools", safe, kTop, {0.0f, -1400.0f}, kSectionSize)->gameObject();
    script->logOpenButton = UiParts::SpriteButton("Open Log", tools, {-250.0f, 0.0f}, {400.0f, 130.0f},
                                                  "Open Log", UiParts::kCalm);
    // The test suite button sits in an object of its own, and the script gets both, so the
    // LevelPlay part can be switched as a whole.
    GameObject* levelPlay =
        UiParts::Placed("LevelPlay", tools, {0.5f, 0.5f}, {250.0f, 0.0f}, {400.0f, 130.0f})->gameObject();
    script->levelPlayObject = levelPlay;
    script->levelPlayTestSuiteButton = UiParts::SpriteButton("Test Suite", levelPlay, {0.0f, 0.0f},
                                                             {400.0f, 130.0f}, "Test Suite", UiParts::kCalm);

    // Added after the sections, so that it follows them among the safe panel's children and covers
    // them when shown.
    BuildLogPanel(safe, *script);
}

}  // namespace Virelo
