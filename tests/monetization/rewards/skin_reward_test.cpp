// The skin reward granted through its holder: the skin unlocked and selected, owned by the flag, the offer
// hidden once its skin is unlocked, and nothing given without a skin controller.
#include "monetization/rewards/skin_reward.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "framework/save/save_controller.h"
#include "framework/skins/skin_controller.h"
#include "framework/skins/test_skin.h"
#include "monetization/rewards/rewards_holder.h"
#include "support/test_world.h"

namespace MonetizationTest {
namespace {

using FrameworkTest::MakeSkinDatabase;
using FrameworkTest::StartSkinController;
using Virelo::RewardsHolder;
using Virelo::SkinController;
using Virelo::SkinReward;

// Makes offers that carry a skin reward and a rewards holder on one object, and skin controllers
// over the coats_ database, and checks how they act on each other. A grant goes from the holder's
// ApplyRewards through the reward to the controller; in return an unlock hides an offer whose flag
// is set. Offer and controller are made by separate functions so that a test can choose which
// comes first or leave the controller out. StartController uses coats_ as it is at the call, so a
// test that swaps the database does so beforehand.
class SkinRewardTest : public EngineTest::WorldTest {
protected:
    void SetUp() override { Virelo::SaveController::Init(0.0f, false); }

    SkinController& StartController() { return *StartSkinController({coats_}); }

    // An offer object giving the skin, its rewards collected as a shop holder does.
    RewardsHolder& MakeOffer(const std::string& name, const std::string& skinId, bool disableIfUnlocked) {
        Engine::GameObject* offer = Engine::GameObject::Create(name);
        auto* reward = offer->AddComponent<SkinReward>();
        reward->skinID = skinId;
        reward->disableIfSkinIsUnlocked = disableIfUnlocked;
        auto* holder = offer->AddComponent<RewardsHolder>();
        // The holder gathers the rewards here, so the reward must already be on the object.
        holder->InitRewards();
        return *holder;
    }

    // The order matters to the last test, which reads c2 by its index, 1.
    std::shared_ptr<FrameworkTest::TestSkinDatabase> coats_ = MakeSkinDatabase({"c1", "c2"});
};

TEST_F(SkinRewardTest, ApplyUnlocksAndSelectsTheSkinAndOwnershipFollowsTheFlag) {
    for (const bool disableIfUnlocked : {false, true}) {
        SCOPED_TRACE(disableIfUnlocked ? "hidden once unlocked" : "always offered");
        // A skin of its own per case: the unlock of the last case stays in the save.
        const char* skinId = disableIfUnlocked ? "hidden" : "kept";
        coats_ = MakeSkinDatabase({"c1", skinId});
        SkinController& controller = StartController();
        RewardsHolder& offer = MakeOffer("Offer", skinId, disableIfUnlocked);
        EXPECT_FALSE(offer.AnyRewardOwned());

        int received = 0;
        Engine::Subscription subscription = offer.RewardReceived().Subscribe([&received] { ++received; });
        offer.ApplyRewards();
        EXPECT_EQ(received, 1);
        EXPECT_TRUE(controller.IsSkinUnlocked(skinId));
        EXPECT_TRUE(controller.IsSkinSelected(skinId));
        // The skin is unlocked in both passes, but without the flag the reward does not count as
        // owned and the offer stays visible.
        EXPECT_EQ(offer.AnyRewardOwned(), disableIfUnlocked);
        EXPECT_EQ(offer.gameObject()->activeSelf(), !disableIfUnlocked);
        EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
        // Offer and controller both go, and a frame passes, before the next pass sets up a
        // controller of its own.
        Engine::Object::Destroy(offer.gameObject());
        Engine::Object::Destroy(controller.gameObject());
        Step();
    }
}

TEST_F(SkinRewardTest, AnOfferIsHiddenWhenItsSkinIsUnlockedByAnyPath) {
    // Offers made before the game sets the controller up find it at first use.
    RewardsHolder& hiding = MakeOffer("Hiding Offer", "c2", true);
    RewardsHolder& staying = MakeOffer("Staying Offer", "c2", false);
    SkinController& controller = StartController();
    EXPECT_FALSE(hiding.AnyRewardOwned());

    controller.UnlockSkin("c1", false);
    EXPECT_TRUE(hiding.gameObject()->activeSelf()) << "another skin's unlock";
    controller.UnlockSkin("c2", false);
    // Checked without a Step: the offer is hidden during the UnlockSkin call.
    EXPECT_FALSE(hiding.gameObject()->activeSelf());
    EXPECT_TRUE(hiding.AnyRewardOwned());
    EXPECT_TRUE(staying.gameObject()->activeSelf());
    EXPECT_FALSE(staying.AnyRewardOwned());
}

TEST_F(SkinRewardTest, WithoutASkinControllerNothingIsGivenOrOwnedAndAnErrorIsLogged) {
    for (const bool controllerDestroyed : {false, true}) {
        SCOPED_TRACE(controllerDestroyed ? "its controller destroyed" : "never set up");
        // The controller is started in the second pass only; in the first the pointer stays null
        // and no controller is made.
        SkinController* controller = controllerDestroyed ? &StartController() : nullptr;
        RewardsHolder& offer = MakeOffer(controllerDestroyed ? "Offer Outliving" : "Offer", "c2", true);
        if (controller != nullptr) {
            Engine::Object::Destroy(controller->gameObject());
            // The frame lets the destruction take effect, leaving an offer that was made while the
            // controller lived and has outlasted it.
            Step();
        }
        // The count below is exact, so messages from the set-up must not be in it.
        log().Clear();
        offer.ApplyRewards();
        EXPECT_FALSE(offer.AnyRewardOwned());
        EXPECT_EQ(log().Count(Engine::LogLevel::Error), 2u) << "one for the grant, one for the ownership";
        // Index 1 is c2, the skin the offer would have unlocked.
        EXPECT_FALSE(coats_->GetSkinData(1)->IsUnlocked());
        EXPECT_TRUE(offer.gameObject()->activeSelf());
    }
}

}  // namespace
}  // namespace MonetizationTest
