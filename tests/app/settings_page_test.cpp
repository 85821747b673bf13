// The settings page in the started game, used as a player uses it: opened from the menu's settings
// button, its panel sliding up over the darkened menu, the sound and vibration toggles switching the
// services for good (the save on disk keeps them), the link rows opening their links, the background
// closing it, and the rows that do not apply hidden with the panel as tall as the rows left.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "account/deployment/deployment_settings.h"
#include "app/game_page_layouts.h"
#include "app/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/fake_link_opener.h"
#include "engine/platform/fake_screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_save.h"
#include "framework/haptics/haptic.h"
#include "framework/haptics/haptic_save.h"
#include "framework/save/save_controller.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/listening_backend.h"
#include "monetization/settings/monetization.h"
#include "screen_box.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/settings/settings_haptic_toggle_button.h"
#include "screens/settings/settings_link_button.h"
#include "screens/settings/settings_panel_button.h"
#include "screens/settings/settings_policy_link_button.h"
#include "screens/settings/settings_restore_button.h"
#include "screens/settings/settings_sound_toggle_button.h"
#include "screens/settings/ui_settings.h"
#include "screens/widgets/arcade_button_feedback.h"

namespace Virelo {
namespace {

// The panel's parts outside the rows (margins and title), the line of toggles and one row, as laid out.
constexpr float kPanelOwnHeight = 300.0f;
constexpr float kToggleLineHeight = 300.0f;
constexpr float kRowHeight = 150.0f;

class SettingsPageTest : public GameStartTest {
protected:
    void SetUp() override { StartAtTheMenu(); }

    static UISettings& Page() { return *UIController::FindPage<UISettings>(); }
    template <typename Row>
    static Row& RowOf(Engine::GameObject* page) {
        return *page->GetComponentInChildren<Row>(true);
    }
    template <typename Row>
    static Row& RowOnPage() {
        return RowOf<Row>(Page().gameObject());
    }
    static Engine::Button& SettingsButton() {
        auto* opener =
            UIController::FindPage<UIMainMenu>()->gameObject()->GetComponentInChildren<SettingsPanelButton>();
        return *opener->Button();
    }
    void OpenSettings() {
        Tap(SettingsButton());
        StepSeconds(UISettings::kSlideDuration + 0.05);
        ASSERT_TRUE(UIController::IsPageVisible<UISettings>());
    }
    static float PanelY() { return Page().panelRectTransform->anchoredPosition().y; }
    static const std::string& IconOf(const SettingsToggleButton& toggle) { return toggle.imageRef->sprite; }

    GameplayTest::ListeningBackend listening_;
};

TEST_F(SettingsPageTest, TheTogglesSwitchSoundAndVibrationOffAndTheSaveOnDiskKeepsThem) {
    OpenSettings();
    if (HasFatalFailure()) return;
    auto& sound = RowOnPage<SettingsSoundToggleButton>();
    auto& vibration = RowOnPage<SettingsHapticToggleButton>();
    ASSERT_TRUE(sound.IsActive());
    ASSERT_TRUE(vibration.IsActive());
    EXPECT_EQ(IconOf(sound), "icon_sound_on");

    Tap(sound);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f) << "the sound toggle is for every channel";
    EXPECT_EQ(IconOf(sound), "icon_sound_off");
    Tap(vibration);
    EXPECT_FALSE(Haptic::IsActive());
    EXPECT_EQ(IconOf(vibration), "icon_vibration_off");

    Tap(*Page().closeButton);
    StepSeconds(UISettings::kSlideDuration + 0.05);
    EXPECT_FALSE(UIController::IsPageVisible<UISettings>());

    SaveController::SaveGame(true, true);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
    Step();
    const std::unique_ptr<GlobalSave> onDisk = SaveController::LoadSaveCopy();
    ASSERT_NE(onDisk, nullptr);
    const auto audio =
        onDisk->GetSaveObject<AudioSave>(Engine::KeyHash(AudioSave::kSaveKey), AudioSave::kSaveKey);
    ASSERT_EQ(audio->volumeDatas.size(), kAudioTypeCount);
    for (const AudioSave::VolumeData& channel : audio->volumeDatas)
        EXPECT_EQ(channel.volume, 0.0f) << "channel " << static_cast<int>(channel.audioType);
    EXPECT_FALSE(
        onDisk->GetSaveObject<HapticSave>(Engine::KeyHash(Haptic::kSaveKey), Haptic::kSaveKey)->IsActive);

    // Opened again, the toggles show what was switched.
    OpenSettings();
    EXPECT_EQ(IconOf(sound), "icon_sound_off");
    EXPECT_EQ(IconOf(vibration), "icon_vibration_off");
    Tap(sound);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

TEST_F(SettingsPageTest, AVolumeOfAHalfShowsTheSoundOffAndOnePressSetsEveryChannelToFull) {
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    OpenSettings();
    if (HasFatalFailure()) return;
    auto& sound = RowOnPage<SettingsSoundToggleButton>();
    EXPECT_FALSE(sound.IsActive()) << "on only when every channel is at exactly 1";
    EXPECT_EQ(IconOf(sound), "icon_sound_off");

    Tap(sound);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_EQ(IconOf(sound), "icon_sound_on");

    // A change made elsewhere while the page is open shows at once.
    AudioController::SetVolume(AudioType::Music, 0.0f);
    EXPECT_EQ(IconOf(sound), "icon_sound_off");
}

TEST_F(SettingsPageTest, ThePanelSlidesUpFromBelowOverTheDarkenedMenuAndAPressOnTheBackgroundClosesIt) {
    Tap(SettingsButton());
    EXPECT_TRUE(UIController::IsPageVisible<UISettings>());
    StepSeconds(0.12);
    // SineOut: more than half the way in less than half the time.
    EXPECT_GT(PanelY(), -1000.0f);
    EXPECT_LT(PanelY(), -100.0f);
    StepSeconds(0.25);
    EXPECT_EQ(PanelY(), 0.0f);
    EXPECT_NEAR(Page().backgroundImage->color.a, UISettings::kBackgroundAlpha, 1e-4f);
    EXPECT_FLOAT_EQ(Page().panelRectTransform->sizeDelta().y,
                    kPanelOwnHeight + kToggleLineHeight + 4 * kRowHeight)
        << "every row applies with the shipped settings";

    // Above the panel, on the dim background: it closes the page without the button sound.
    const int voices = listening_.Playing();
    const glm::vec2 abovePanel{kScreenWidth * 0.5f, kScreenHeight - 40.0f};
    Engine::Input::InjectPointerDown(abovePanel);
    Step();
    Engine::Input::InjectPointerUp(abovePanel);
    Step();
    EXPECT_EQ(listening_.Playing(), voices);
    StepSeconds(UISettings::kSlideDuration + 0.05);
    EXPECT_FALSE(UIController::IsPageVisible<UISettings>());
    EXPECT_EQ(PanelY(), UISettings::kHiddenPosition.y);
    EXPECT_EQ(Page().backgroundImage->color.a, 0.0f);

    // The close button closes it with the sound.
    OpenSettings();
    StepSeconds(1.0);
    const int beforeClose = listening_.Playing();
    Tap(*Page().closeButton);
    EXPECT_EQ(listening_.Playing(), beforeClose + 1);
    StepSeconds(UISettings::kSlideDuration + 0.05);
    EXPECT_FALSE(UIController::IsPageVisible<UISettings>());

    // The menu takes presses again.
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    EXPECT_TRUE(GameController::IsGameActive());
}

TEST_F(SettingsPageTest, TheLinkRowsOpenTheirLinksThroughTheLinkOpener) {
    OpenSettings();
    if (HasFatalFailure()) return;
    Tap(RowOnPage<SettingsLinkButton>());
    Tap(RowOnPage<SettingsPrivacyButton>());
    Tap(RowOnPage<SettingsTermsButton>());
    const std::vector<std::string> expected{
        DeploymentSettings::StoreLink(), "https://kestrun.example/privacy", "https://kestrun.example/terms"};
    EXPECT_EQ(tw().platform().links->Opened(), expected);

    tw().platform().links->FailOpens(true, "no browser");
    Tap(RowOnPage<SettingsPrivacyButton>());
    EXPECT_TRUE(
        log().Contains("[Settings] The link https://kestrun.example/privacy did not open: no browser"));
    EXPECT_TRUE(UIController::IsPageVisible<UISettings>());
}

// A press held on a button shrinks it; dragged off, it bounces back past its size; pressed again during
// the bounce, it shrinks from its rest size, not from the bouncing one. Time stands still meanwhile.
TEST_F(SettingsPageTest, AButtonPressedDraggedOffAndPressedAgainShrinksFromItsRestScale) {
    Engine::Button& button = SettingsButton();
    const auto* feedback = button.GetComponent<ArcadeButtonFeedback>();
    ASSERT_NE(feedback, nullptr);
    Engine::Time::SetTimeScale(0.0f);
    const auto corners = Engine::RectTransform::Of(button.transform())->GetWorldCorners();
    const glm::vec2 on = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    const glm::vec2 off{kScreenWidth * 0.5f, kScreenHeight * 0.5f};
    const auto scale = [&button] { return button.transform()->localScale().x; };

    Engine::Input::InjectPointerDown(on);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(scale(), 0.92f);
    Engine::Input::InjectPointerMove(off);
    float largest = 0.0f;
    for (int frame = 0; frame < 9; ++frame) {
        Step();
        largest = std::max(largest, scale());
    }
    EXPECT_GT(largest, 1.0f) << "the bounce overshoots";
    ASSERT_TRUE(feedback->IsAnimating()) << "still bouncing";
    Engine::Input::InjectPointerUp(off);
    Step();

    Engine::Input::InjectPointerDown(on);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(scale(), 0.92f) << "shrunk from the rest scale";
    Engine::Input::InjectPointerUp(on);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_TRUE(UIController::IsPageVisible<UISettings>()) << "the second press was a click";
}

// A phone whose top 100 pixels hold a notch and whose bottom 60 have rounded corners: the panel, slid in,
// stands inside the safe area and above the test banner, while the dim background covers the whole screen.
using SettingsOnANotchedScreenTest = GameStartTest;

TEST_F(SettingsOnANotchedScreenTest, ThePanelStandsInsideTheSafeAreaAndTheBackgroundCoversTheScreen) {
    constexpr int kHeight = 2400;
    tw().platform().screen->SetSize(kScreenWidth, kHeight);
    tw().platform().screen->SetSafeArea({0, 60, kScreenWidth, 2240});
    StartTheGame();
    ASSERT_FALSE(HasFatalFailure());
    StepSeconds(3.0);
    PassTheLoginPanel();
    auto* opener =
        UIController::FindPage<UIMainMenu>()->gameObject()->GetComponentInChildren<SettingsPanelButton>();
    ASSERT_NE(opener, nullptr);
    Tap(*opener);
    StepSeconds(UISettings::kSlideDuration + 0.05);
    ASSERT_TRUE(UIController::IsPageVisible<UISettings>());
    Engine::UiSystem::Refresh();

    UISettings& page = *UIController::FindPage<UISettings>();
    const Box panel = BoxOf(*page.panelRectTransform);
    EXPECT_GE(panel.bottom, 60.0f + 90.0f) << ::testing::PrintToString(panel);
    EXPECT_LE(panel.top, 2300.0f) << ::testing::PrintToString(panel);
    const Box background = BoxOf(*page.backgroundImage);
    EXPECT_FLOAT_EQ(background.bottom, 0.0f);
    EXPECT_FLOAT_EQ(background.top, static_cast<float>(kHeight));
    Tap(*page.closeButton);
    StepSeconds(UISettings::kSlideDuration + 0.05);
    EXPECT_FALSE(UIController::IsPageVisible<UISettings>());
}

struct RowsCase {
    const char* name;
    bool moduleActive;
    std::string privacyLink;
    std::vector<bool> shown;  // privacy, terms, restore
    float rows;               // rows below the toggles, in row heights
};

void PrintTo(const RowsCase& rows, std::ostream* out) {
    *out << rows.name;
}

class SettingsRowsTest : public SettingsPageTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(SettingsRowsTest, RowsThatDoNotApplyAreHiddenAndThePanelIsAsTallAsTheRowsLeft) {
    const RowsCase& rows = GetParam();
    Monetization::SetIsModuleActive(rows.moduleActive);
    Monetization::Settings()->privacyLink = rows.privacyLink;

    // A page laid out as the game lays it out, under a canvas of its own.
    Engine::World& world = tw().world();
    world.BeginCreationBatch();
    Engine::GameObject* root = UiParts::Rect("Test Root", nullptr)->gameObject();
    root->AddComponent<Engine::Canvas>();
    GamePageLayouts::BuildSettings(root);
    world.EndCreationBatch();
    auto* page = root->GetComponentInChildren<UISettings>();
    ASSERT_NE(page, nullptr);

    const std::vector<bool> shown{RowOf<SettingsPrivacyButton>(root).gameObject()->activeSelf(),
                                  RowOf<SettingsTermsButton>(root).gameObject()->activeSelf(),
                                  RowOf<SettingsRestoreButton>(root).gameObject()->activeSelf()};
    EXPECT_EQ(shown, rows.shown);
    page->FitHeight();
    EXPECT_FLOAT_EQ(page->panelRectTransform->sizeDelta().y,
                    kPanelOwnHeight + kToggleLineHeight + rows.rows * kRowHeight);

    // The line of toggles counts only while one of its toggles is shown.
    const std::vector<SettingsToggleButton*> toggles = root->GetComponentsInChildren<SettingsToggleButton>();
    ASSERT_EQ(toggles.size(), 2u);
    toggles[0]->gameObject()->SetActive(false);
    page->FitHeight();
    EXPECT_FLOAT_EQ(page->panelRectTransform->sizeDelta().y,
                    kPanelOwnHeight + kToggleLineHeight + rows.rows * kRowHeight);
    toggles[1]->gameObject()->SetActive(false);
    page->FitHeight();
    EXPECT_FLOAT_EQ(page->panelRectTransform->sizeDelta().y, kPanelOwnHeight + rows.rows * kRowHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Monetization, SettingsRowsTest,
    ::testing::Values(RowsCase{"ModuleOn", true, "https://kestrun.example/privacy", {true, true, true}, 4.0f},
                      RowsCase{
                          "ModuleOff", false, "https://kestrun.example/privacy", {false, false, false}, 1.0f},
                      RowsCase{"NoPrivacyLink", true, "", {false, true, true}, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Virelo
