// The monetization layer in the started game: the module comes up with the start-up modules, the Dummy
// provider's overlay outlives the load of the game scene and lies over the pages, its banner takes the
// safe panels' bottom strip until forced ads go, and a rewarded video is earned by pressing its button.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/monetization_state/monetization_state.h"
#include "framework/startup/initializer.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/safe_area_hooks.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "monetization/ads/ad_dummy_handler.h"
#include "monetization/ads/ad_event_executor.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/iap/iap_manager.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

// Puts the game at the menu, then checks ad state from two sides: what AdsManager and its
// neighbours report, and which of the overlay's objects are active. The geometry helpers work on
// world corners, and the points they yield are injected as pointer positions, so a test can aim at
// a page's button where no overlay button lies in the way. The handler lookup gives the tests the
// overlay itself, whose objects they read and tap directly.
class MonetizationStartTest : public GameStartTest {
protected:
    static bool Inside(Engine::Component& target, glm::vec2 point) {
        // Corner 0 serves as the lower left and corner 2 as the upper right, which holds only for
        // a rectangle that is not rotated or mirrored. Points on the edge count as inside.
        const auto corners = Engine::RectTransform::Of(target.transform())->GetWorldCorners();
        return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y &&
               point.y <= corners[2].y;
    }
    // A point on the target that none of the others covers.
    static std::optional<glm::vec2> PointOnlyOn(Engine::Component& target,
                                                std::initializer_list<Engine::Component*> others) {
        const auto corners = Engine::RectTransform::Of(target.transform())->GetWorldCorners();
        const float x = (corners[0].x + corners[2].x) * 0.5f;
        // Climbs the target's vertical centre line and returns the lowest free point: a target
        // from y 100 to 110 is tried at 101, 103, 105, 107 and 109.
        for (float y = corners[0].y + 1.0f; y < corners[2].y; y += 2.0f) {
            const glm::vec2 point{x, y};
            bool covered = false;
            for (Engine::Component* other : others)
                covered = covered || Inside(*other, point);
            if (!covered) return point;
        }
        // Only the centre line was sampled, so an empty result does not prove that the target is
        // covered everywhere.
        return std::nullopt;
    }

    static AdDummyController* Overlay() {
        // The cast yields null for a missing handler as well as for one of another type, so both
        // cases end in a null overlay.
        auto* handler = dynamic_cast<AdDummyHandler*>(AdsManager::GetHandler(AdProvider::Dummy));
        return handler != nullptr ? handler->Controller() : nullptr;
    }
};

TEST_F(MonetizationStartTest, TheModuleStartsWithTheGameAndItsOverlayOutlivesTheSceneLoad) {
    // Read before the start, so that the true expected below must come from this start and not
    // from an earlier test.
    EXPECT_FALSE(MonetizationState::IsModuleActive()) << "before the start-up modules";
    StartAtTheMenu();
    EXPECT_TRUE(MonetizationState::IsModuleActive());
    EXPECT_TRUE(AdsManager::IsInitialized());
    EXPECT_TRUE(IAPManager::IsModuleInitialized());
    ASSERT_NE(Initializer::InitializerObject(), nullptr);
    EXPECT_NE(Initializer::InitializerObject()->GetComponent<AdEventExecutor>(), nullptr);
    AdDummyController* overlay = Overlay();
    ASSERT_NE(overlay, nullptr) << "the overlay was built in the start-up scene and kept";
    EXPECT_TRUE(overlay->bannerObject->activeSelf()) << "the first ads show the banner";
    EXPECT_TRUE(SafeAreaHooks::Installed().BannerShown());
    EXPECT_GT(overlay->GetComponent<Engine::Canvas>()->sortingOrder, 1100) << "over the system messages";
}

TEST_F(MonetizationStartTest, TheBannerStripIsKeptFreeUntilForcedAdsAreSwitchedOff) {
    StartAtTheMenu();
    Engine::GameObject* page = Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
        "Safe Panel", UIController::FindPage<UIMainMenu>()->transform());
    auto* panel = static_cast<Engine::RectTransform*>(page->transform());
    // No Step follows: the panel must take the current banner strip at registration, not at the
    // next frame.
    NotchSaveArea::RegisterPanel(panel);
    // Anchors are fractions of the parent's height: on a screen 960 high, a strip of 90 would give
    // 0.09375.
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 90.0f / kScreenHeight) << "the banner's strip at the bottom";

    int disabled = 0;
    // The callback refers to the local counter, which is declared first and therefore outlives the
    // subscription.
    Engine::Subscription subscription = AdsManager::AddOnForcedAdDisabled([&disabled] { ++disabled; });
    AdsManager::DisableForcedAd();
    EXPECT_EQ(disabled, 1);
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 0.0f) << "given back at once";
    EXPECT_FALSE(Overlay()->bannerObject->activeSelf());
}

TEST_F(MonetizationStartTest, ARewardedVideoCoversTheMenuAndGetRewardEarnsIt) {
    StartAtTheMenu();
    AdDummyController* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    std::vector<bool> answers;
    // Collecting the answers in a vector exposes a repeated callback as well as a wrong value.
    AdsManager::ShowRewardedVideo([&answers](bool rewarded) { answers.push_back(rewarded); });
    ASSERT_TRUE(overlay->rewardedVideoObject->activeSelf());

    Engine::Button& play = *UIController::FindPage<UIMainMenu>()->playButton;
    // Only the two buttons are avoided, since a tap on either would act on the video. The panel
    // itself is meant to lie over this point.
    const std::optional<glm::vec2> onPlay =
        PointOnlyOn(play, {overlay->rewardedVideoCloseButton, overlay->rewardedVideoGetRewardButton});
    ASSERT_TRUE(onPlay.has_value());
    // Press and release each get their own Step, so the input is seen as a tap across two frames.
    Engine::Input::InjectPointerDown(*onPlay);
    Step();
    Engine::Input::InjectPointerUp(*onPlay);
    Step();
    EXPECT_FALSE(GameController::IsGameActive()) << "the panel takes the taps meant for the page below";
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(overlay->rewardedVideoObject->activeSelf());

    Tap(*overlay->rewardedVideoGetRewardButton);
    EXPECT_FALSE(overlay->rewardedVideoObject->activeSelf());
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The same button that did nothing under the panel must now start the game, which shows that
    // the block ended with the video.
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    EXPECT_TRUE(GameController::IsGameActive()) << "the menu takes taps again";
}

}  // namespace
}  // namespace Virelo
