// Every page's texts can be read: each page is reached as a player reaches it and drawn for real on the
// software renderer, and each visible text is drawn once with and once without it. Where the two frames
// differ lie the text's letters; the pixels of the frame without the text there are what the letters
// stand on, and their WCAG contrast ratio against the text's colour must reach 3:1 for large text (at
// least 24 px, or 18.66 px bold, on the screen) and 4.5:1 for smaller text. One in ten letter pixels may
// fall short: a shine band or an anti-aliased edge under a stroke does not make a text unreadable.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "drawn_game_test.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/fake_screen.h"
#include "engine/render/graphics.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sdl_video.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "screen_box.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/pages/ui_pause_menu.h"
#include "screens/settings/settings_panel_button.h"
#include "screens/settings/ui_settings.h"
#include "screens/store/ui_store.h"
#include "screens/widgets/reset_button_handler.h"

namespace Virelo {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kLargeTextPixels = 24.0f;
constexpr float kLargeBoldTextPixels = 18.66f;
constexpr double kShortfallAllowed = 0.1;

using Rgb = std::array<double, 3>;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb& c) {
    return 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]);
}

double ContrastRatio(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a text's colour becomes over this background (the renderer blends by the colour's alpha).
Rgb Over(const Engine::Color& text, const Rgb& background) {
    const double a = text.a;
    return {a * text.r + (1.0 - a) * background[0], a * text.g + (1.0 - a) * background[1],
            a * text.b + (1.0 - a) * background[2]};
}

enum class Page { MainMenu, ResetPopup, Settings, Store, Game, Pause, GameOver, Complete };

struct PageCase {
    Page page;
    const char* name;
};

void PrintTo(const PageCase& page, std::ostream* out) {
    *out << page.name;
}

class PageContrastTest : public DrawnGameTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override {
        // Game over and complete are reached with the debug keys, whose hint row is checked too.
        GameWorldOptions options;
        options.debugKeys = true;
        StartDrawnAtTheMenu(kWidth, kHeight, options);
    }

    void Play() {
        Tap(*UIController::FindPage<UIMainMenu>()->playButton);
        StepSeconds(1.0);
        ASSERT_TRUE(UIController::IsPageVisible<UIGame>());
    }

    template <typename T>
    void WaitFor(double limitSeconds) {
        for (double waited = 0.0; waited < limitSeconds && !UIController::IsPageVisible<T>(); waited += 0.25)
            StepSeconds(0.25);
        ASSERT_TRUE(UIController::IsPageVisible<T>()) << T::kClassName << " did not open";
        StepSeconds(1.0);  // its show animation
    }

    // Opens the page as a player would and returns the object holding its texts.
    Engine::GameObject* Open(Page page) {
        switch (page) {
            case Page::MainMenu:
                return UIController::FindPage<UIMainMenu>()->gameObject();
            case Page::ResetPopup: {
                auto* reset = UIController::FindPage<UIMainMenu>()
                                  ->gameObject()
                                  ->GetComponentInChildren<ResetButtonHandler>();
                if (reset == nullptr) return nullptr;
                Tap(*reset);
                StepSeconds(0.5);
                return GameController::Instance()->resetConfirmationPopup.Get();
            }
            case Page::Settings: {
                auto* opener = UIController::FindPage<UIMainMenu>()
                                   ->gameObject()
                                   ->GetComponentInChildren<SettingsPanelButton>();
                if (opener == nullptr) return nullptr;
                Tap(*opener);
                WaitFor<UISettings>(1.0);
                return UIController::FindPage<UISettings>()->gameObject();
            }
            case Page::Store: {
                StepSeconds(1.0);  // the side buttons slide in
                Engine::Button* opener = UIController::FindPage<UIMainMenu>()->iapStoreButton.Button();
                if (opener == nullptr) return nullptr;
                Tap(*opener);
                WaitFor<UIStore>(1.0);
                return UIController::FindPage<UIStore>()->gameObject();
            }
            case Page::Game:
                Play();
                return UIController::FindPage<UIGame>()->gameObject();
            case Page::Pause:
                Play();
                Tap(*UIController::FindPage<UIGame>()->pauseButton);
                WaitFor<UIPauseMenu>(2.0);
                return UIController::FindPage<UIPauseMenu>()->gameObject();
            case Page::GameOver:
                Play();
                PressKey(Engine::KeyCode::F);
                WaitFor<UIGameOver>(5.0);
                return UIController::FindPage<UIGameOver>()->gameObject();
            case Page::Complete:
                Play();
                PressKey(Engine::KeyCode::C);
                WaitFor<UIComplete>(5.0);
                // The reward's count, flight and credit, then the buttons' fades.
                StepSeconds(4.5);
                return UIController::FindPage<UIComplete>()->gameObject();
        }
        return nullptr;
    }

    // The surface after drawing the current frame again, without stepping the world.
    std::vector<std::array<uint8_t, 4>> Draw() {
        Engine::Graphics::DrawFrame();
        std::vector<std::array<uint8_t, 4>> pixels(static_cast<size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels[static_cast<size_t>(y) * kWidth + x] = backend_->PixelAt(x, y);
        return pixels;
    }

    // The contrast that nine in ten of the text's letter pixels reach, or 0 when it draws nothing.
    double ContrastOf(Engine::Text& text, const std::vector<std::array<uint8_t, 4>>& with) {
        text.SetEnabled(false);
        const std::vector<std::array<uint8_t, 4>> without = Draw();
        text.SetEnabled(true);
        const auto corners = Engine::RectTransform::Of(text.transform())->GetWorldCorners();
        const int left = std::max(0, static_cast<int>(std::floor(corners[0].x)));
        const int right = std::min(kWidth, static_cast<int>(std::ceil(corners[2].x)));
        const int top = std::max(0, kHeight - static_cast<int>(std::ceil(corners[2].y)));
        const int bottom = std::min(kHeight, kHeight - static_cast<int>(std::floor(corners[0].y)));
        std::vector<double> ratios;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const size_t i = static_cast<size_t>(y) * kWidth + x;
                if (with[i] == without[i]) continue;
                const Rgb background{without[i][0] / 255.0, without[i][1] / 255.0, without[i][2] / 255.0};
                ratios.push_back(ContrastRatio(Over(text.color, background), background));
            }
        }
        if (ratios.empty()) return 0.0;
        std::sort(ratios.begin(), ratios.end());
        return ratios[static_cast<size_t>(static_cast<double>(ratios.size()) * kShortfallAllowed)];
    }

    // False for a text under a canvas turned off or a group faded out, or wholly outside a mask above it
    // (a scroll view's hidden part): it is not shown at all.
    static bool IsShown(const Engine::Text& text) {
        const Box box = BoxOf(*Engine::RectTransform::Of(text.transform()));
        for (const Engine::Transform* at = text.transform(); at != nullptr; at = at->parent()) {
            const auto* canvas = at->gameObject()->GetComponent<Engine::Canvas>();
            if (canvas != nullptr && !canvas->enabled()) return false;
            const auto* group = at->gameObject()->GetComponent<Engine::CanvasGroup>();
            if (group != nullptr && group->alpha <= 0.0f) return false;
            if (at->gameObject()->GetComponent<Engine::RectMask>() != nullptr &&
                !Overlap(box, BoxOf(*Engine::RectTransform::Of(const_cast<Engine::Transform*>(at)))))
                return false;
        }
        return true;
    }

    static double RequiredContrast(const Engine::Text& text) {
        const Engine::Canvas* canvas = UIController::MainCanvas();
        const float pixels = static_cast<float>(text.fontSize()) * (canvas ? canvas->scaleFactor() : 1.0f);
        const bool large = pixels >= kLargeTextPixels || (text.bold() && pixels >= kLargeBoldTextPixels);
        return large ? 3.0 : 4.5;
    }
};

TEST_P(PageContrastTest, EveryVisibleTextStandsOutFromWhatIsDrawnUnderIt) {
    Engine::GameObject* page = Open(GetParam().page);
    if (HasFatalFailure()) return;
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->activeInHierarchy());

    const std::vector<std::array<uint8_t, 4>> with = Draw();
    int checked = 0;
    for (Engine::Text* text : page->GetComponentsInChildren<Engine::Text>()) {
        if (!text->isActiveAndEnabled() || !IsShown(*text) || text->text().empty() || text->color.a <= 0.0f)
            continue;
        ++checked;
        const double contrast = ContrastOf(*text, with);
        EXPECT_GE(contrast, RequiredContrast(*text))
            << "\"" << text->text() << "\" (" << text->gameObject()->name() << ") on the " << GetParam().name
            << (contrast == 0.0 ? " draws nothing" : " is hard to read");
    }
    EXPECT_GT(checked, 0) << "the page shows no text";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageContrastTest,
    ::testing::Values(PageCase{Page::MainMenu, "MainMenu"}, PageCase{Page::ResetPopup, "ResetPopup"},
                      PageCase{Page::Settings, "Settings"}, PageCase{Page::Store, "Store"},
                      PageCase{Page::Game, "Game"}, PageCase{Page::Pause, "Pause"},
                      PageCase{Page::GameOver, "GameOver"}, PageCase{Page::Complete, "Complete"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Virelo
