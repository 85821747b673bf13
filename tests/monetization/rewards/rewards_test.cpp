// The rewards of the monetization layer and the ads holder, in the layer's world with the two currencies:
// captions and grants of currency rewards (at once or on the cloud's arrival), the no-ads reward and its
// offer, and the ads holder granting only for a rewarded video watched to the reward.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/content_reader.h"
#include "engine/input/input.h"
#include "engine/platform/fake_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_database.h"
#include "framework/save/simple_bool_save.h"
#include "framework/ui/floating_cloud.h"
#include "framework/ui/floating_cloud_settings.h"
#include "monetization/monetization_test.h"
#include "monetization/rewards/ads_rewards_holder.h"
#include "monetization/rewards/currency_reward.h"
#include "monetization/rewards/no_ads_reward.h"

namespace MonetizationTest {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Virelo::AdsManager;
using Virelo::CurrencyController;
using Virelo::CurrencyReward;
using Virelo::CurrencyType;

// Puts reward components on offer objects under a canvas and drives them either by calling Apply
// or by tapping buttons with injected pointer input. SetUp loads two currencies, Money starting at
// 100 and RewardPoints at 0, and the expected amounts are those plus the grants. A grant ends in
// the currency controller, the ads manager or the save, which tests and rewards alike reach
// through static functions. Tests that involve ads call Start first, and the video test also waits
// until the first-ads routine has run.
class RewardsTest : public MonetizationTest {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        // The size is set before the base set-up because that already runs a frame. The currencies
        // come after it, when the save has been initialized.
        tw().platform().screen->SetSize(1080, 1920);
        MonetizationTest::SetUp();
        const nlohmann::json currencies = nlohmann::json::parse(R"({"currencies": [
            {"currencyType": "Money", "defaultAmount": 100, "icon": "icon_coin"},
            {"currencyType": "RewardPoints", "defaultAmount": 0, "icon": "icon_cash"}]})");
        CurrencyController::Init(
            Virelo::CurrencyDatabase::FromContent(Engine::ContentReader(currencies, "currencies.json")));
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        root_ = Rect("Root Canvas", nullptr)->gameObject();
        root_->AddComponent<Engine::Canvas>();
        root_->AddComponent<Engine::GraphicRaycaster>();
        // Gives the event system, canvas and raycaster a frame before a test builds on them or
        // taps.
        Step();
    }
    // Input and the floating clouds are reached through static functions, so what one test leaves
    // there could reach the next; both are cleared.
    void TearDown() override {
        Engine::Input::Reset();
        Virelo::FloatingCloud::Unload();
    }

    // Without a parent the object becomes a root, as the canvas does. The RectTransform is
    // returned because callers need it for sizes and positions and can get the object from it.
    static RectTransform* Rect(const std::string& name, GameObject* parent, glm::vec2 at = {0.0f, 0.0f}) {
        auto* rect = RectTransform::Of(GameObject::CreateWithTransform<RectTransform>(
                                           name, parent != nullptr ? parent->transform() : nullptr)
                                           ->transform());
        rect->SetAnchoredPosition(at);
        return rect;
    }
    // Image, text and caption settings keep their defaults, so such an entry can be granted but
    // draws nothing; the caption test fills them in itself.
    static CurrencyReward::CurrencyData Entry(CurrencyType type, int amount) {
        CurrencyReward::CurrencyData entry;
        entry.currencyType = type;
        entry.amount = amount;
        return entry;
    }
    // The rewards and the holder made together, as a page makes them.
    Virelo::AdsRewardsHolder* AdsOffer(const std::function<void(GameObject*)>& addRewards,
                                       bool disableAfter) {
        // The fields are assigned after AddComponent, yet tests expect an owned offer to be hidden
        // as soon as this function returns. The batch keeps the components from starting until
        // EndCreationBatch, when the id, the flag and the button are in place.
        tw().world().BeginCreationBatch();
        GameObject* offer = Rect("Ad Offer", root_)->gameObject();
        addRewards(offer);
        RectTransform* buttonRect = Rect("Watch Button", offer);
        // The size gives the button an area whose centre Tap can aim at, and the image is the
        // graphic for the raycaster to hit.
        buttonRect->SetSizeDelta({300.0f, 120.0f});
        buttonRect->gameObject()->AddComponent<Engine::Image>();
        auto* holder = offer->AddComponent<Virelo::AdsRewardsHolder>();
        holder->rewardID = "ad_coins";
        holder->disableAfterPurchase = disableAfter;
        holder->adsButton = buttonRect->gameObject()->AddComponent<Engine::Button>();
        tw().world().EndCreationBatch();
        return holder;
    }
    void Tap(const Engine::Component& target) {
        const auto corners = RectTransform::Of(target.transform())->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (390, 900) and
        // (690, 1020) give (540, 960).
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::InjectPointerDown(centre);
        // Press and release each get a frame of their own, so the event system sees the button go
        // down before it comes up.
        Step();
        Engine::Input::InjectPointerUp(centre);
        Step();
    }
    // The key is a fixed prefix plus the reward id, so "ad_coins" is kept under
    // "CurrencyProduct_ad_coins". The holder's flag is looked up by the same key.
    static bool SavedFlag(const char* rewardID) {
        return Virelo::SaveController::GetSaveObject<Virelo::SimpleBoolSave>(std::string("CurrencyProduct_") +
                                                                             rewardID)
            ->Value();
    }
    static int Amount(CurrencyType type) { return CurrencyController::GetAmount(type); }

    GameObject* root_ = nullptr;
};

TEST_F(RewardsTest, ACurrencyRewardCaptionsEachEntryAndAddsThemAtOnceInOrder) {
    struct Case {
        const char* form;
        bool formatted;
        int amount;
        const char* caption;
    };
    // Each {0} is replaced by the number, so "+{0} {0}" with 3 reads "+3 3", and an empty form
    // gives the bare number. Other braces are plain text: "{1} {" comes out unchanged instead of
    // failing. With formatting on, 1500 is shortened to 1.5K.
    const Case cases[] = {{"x{0}", false, 250, "x250"},
                          {"", false, 250, "250"},
                          {"x{0}", true, 1500, "x1.5K"},
                          {"+{0} {0}", false, 3, "+3 3"},
                          {"{1} {", false, 4, "{1} {"}};
    GameObject* offer = Rect("Offer", root_)->gameObject();
    auto* reward = offer->AddComponent<CurrencyReward>();
    for (const Case& c : cases) {
        CurrencyReward::CurrencyData entry = Entry(CurrencyType::RewardPoints, c.amount);
        entry.textFormating = c.form;
        entry.formatTheNumber = c.formatted;
        entry.amountText = Rect("Amount", offer)->gameObject()->AddComponent<Engine::Text>();
        entry.currencyImage = Rect("Icon", offer)->gameObject()->AddComponent<Engine::Image>();
        // The entry is stored as a copy, so its text and image have to be set before this line.
        reward->currencies.push_back(entry);
    }
    reward->currencies.push_back(Entry(CurrencyType::Money, 20));  // no image, no text: nothing drawn
    // Captions and icons are drawn here, before anything has been granted.
    reward->Init();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(reward->currencies[i].AmountText()->text(), cases[i].caption) << cases[i].form;
        EXPECT_EQ(reward->currencies[i].CurrencyImage()->sprite, "icon_cash");
    }
    std::vector<CurrencyType> order;
    std::vector<Engine::Subscription> heard = CurrencyController::SubscribeAll(
        [&](const Virelo::Currency& currency, int) { order.push_back(currency.GetCurrencyType()); });
    reward->Apply();
    // All five case entries go to the same currency, which starts at 0: 2007 in total. Money goes
    // from 100 to 120.
    EXPECT_EQ(Amount(CurrencyType::RewardPoints), 250 + 250 + 1500 + 3 + 4);
    EXPECT_EQ(Amount(CurrencyType::Money), 120);
    // The Money entry was pushed last, so its change must also be the last one heard.
    EXPECT_EQ(order.back(), CurrencyType::Money) << "the entries are added in their order";
}

TEST_F(RewardsTest, WithACloudTheCurrenciesArriveWithTheIcons) {
    // The cloud is registered under the currency's name, which is how the reward's
    // currencyCloudType finds it.
    Virelo::FloatingCloud::RegisterSettings(
        Virelo::FloatingCloudSettings("RewardPoints", "icon_cash", 100.0f, 100.0f));
    GameObject* offer = Rect("Offer", root_)->gameObject();
    auto* reward = offer->AddComponent<CurrencyReward>();
    reward->currencies.push_back(Entry(CurrencyType::RewardPoints, 40));
    reward->spawnCurrencyCloud = true;
    reward->currencyCloudType = CurrencyType::RewardPoints;
    reward->cloudElementsAmount = 5;
    RectTransform* source = Rect("Source", root_, {-300.0f, -500.0f});
    RectTransform* target = Rect("Counter", root_, {250.0f, 800.0f});
    reward->currencyCloudSpawnPoint = Engine::Ref<RectTransform>(source->gameObject(), source);
    reward->currencyCloudTargetPoint = Engine::Ref<RectTransform>(target->gameObject(), target);
    reward->Apply();
    ASSERT_EQ(Virelo::FloatingCloud::RunningCount(), 1u);
    EXPECT_EQ(Amount(CurrencyType::RewardPoints), 0) << "not before the icons arrive";
    StepSeconds(5.0);
    EXPECT_EQ(Virelo::FloatingCloud::RunningCount(), 0u);
    // The amount is the entry's 40 and does not depend on the icon count: five icons do not make
    // five grants.
    EXPECT_EQ(Amount(CurrencyType::RewardPoints), 40);
}

TEST_F(RewardsTest, TheNoAdsRewardEndsForcedAdsAndItsOfferGoesWithThem) {
    Start();
    GameObject* offer = Rect("No Ads Offer", root_)->gameObject();
    // Each reward sits on a child of its own, so hiding one leaves the others' state readable.
    auto* keeps = Rect("Keeps", offer)->gameObject()->AddComponent<Virelo::NoAdsReward>();
    auto* goes = Rect("Goes", offer)->gameObject()->AddComponent<Virelo::NoAdsReward>();
    goes->disableOfferIfNoAdsPurchased = true;
    auto* disabled = Rect("Disabled", offer)->gameObject()->AddComponent<Virelo::NoAdsReward>();
    disabled->disableOfferIfNoAdsPurchased = true;
    // Switched off before the grant, so it has the flag but must miss the change.
    disabled->SetEnabled(false);
    EXPECT_FALSE(goes->IsOwned());

    // The grant is made through a different reward, so "goes" can learn of it only from the change
    // in the ads manager.
    keeps->Apply();
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
    EXPECT_TRUE(goes->IsOwned());
    EXPECT_FALSE(keeps->IsOwned()) << "only with the flag does the offer count as owned";
    EXPECT_FALSE(goes->gameObject()->activeSelf());
    EXPECT_TRUE(keeps->gameObject()->activeSelf());
    EXPECT_TRUE(disabled->gameObject()->activeSelf()) << "a disabled reward is no longer listening";
}

TEST_F(RewardsTest, WithForcedAdsAlreadyOffANoAdsOfferIsHiddenWhenCreated) {
    Start();
    // Forced ads end before the offer exists, so there is no later change to hear: the reward has
    // to look at the current state when it is created.
    AdsManager::DisableForcedAd();
    Virelo::AdsRewardsHolder* holder = AdsOffer(
        [](GameObject* offer) {
            offer->AddComponent<Virelo::NoAdsReward>()->disableOfferIfNoAdsPurchased = true;
        },
        false);
    // The reward sits on the same object as the holder and hides both. The holder's own flag is
    // false, so a saved purchase cannot be the cause.
    EXPECT_FALSE(holder->gameObject()->activeSelf());
}

TEST_F(RewardsTest, TheAdsHolderGrantsOnlyForAVideoWatchedToTheReward) {
    // The first-ads routine has to have run, so that a rewarded video can be shown when the button
    // is tapped.
    StartWithFirstAds();
    Virelo::AdsRewardsHolder* holder = AdsOffer(
        [](GameObject* offer) {
            auto* reward = offer->AddComponent<CurrencyReward>();
            reward->currencies.push_back(Entry(CurrencyType::Money, 50));
        },
        true);
    ASSERT_TRUE(holder->gameObject()->activeSelf());
    int received = 0;
    Engine::Subscription heard = holder->RewardReceived().Subscribe([&] { ++received; });
    Virelo::AdDummyController* overlay = Overlay();

    Tap(*holder->adsButton);
    ASSERT_TRUE(overlay->rewardedVideoObject->activeSelf());
    EXPECT_FALSE(holder->adsButton->interactable) << "one video at a time";
    Tap(*overlay->rewardedVideoCloseButton);
    // Tap has already run two frames; one more is given for the video's outcome to reach the
    // holder.
    Step();
    EXPECT_EQ(Amount(CurrencyType::Money), 100) << "closed early: nothing";
    EXPECT_EQ(received, 0);
    EXPECT_FALSE(SavedFlag("ad_coins"));
    EXPECT_TRUE(holder->adsButton->interactable);

    // The same button is used again: a video closed early does not use up the offer.
    Tap(*holder->adsButton);
    ASSERT_TRUE(overlay->rewardedVideoObject->activeSelf());
    Tap(*overlay->rewardedVideoGetRewardButton);
    Step();
    // 100 at the start plus one grant of 50; a grant from the first video would have made it 200.
    EXPECT_EQ(Amount(CurrencyType::Money), 150);
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(SavedFlag("ad_coins"));
    // Hidden because the holder was built with disableAfterPurchase set.
    EXPECT_FALSE(holder->gameObject()->activeSelf());
}

TEST_F(RewardsTest, AnAdsOfferBoughtBeforeUnderTheSameIdIsHiddenWhenCreated) {
    Start();
    // The flag is written straight to the save, under the key SavedFlag reads, and before either
    // offer is made, as if bought in an earlier session.
    Virelo::SaveController::GetSaveObject<Virelo::SimpleBoolSave>("CurrencyProduct_ad_coins")->SetValue(true);
    // The reward needs no entries, since nothing is granted here.
    auto addCoins = [](GameObject* offer) { offer->AddComponent<CurrencyReward>(); };
    EXPECT_FALSE(AdsOffer(addCoins, true)->gameObject()->activeSelf());
    // Both offers use the same id and find the same saved flag, so disableAfterPurchase alone
    // makes the difference.
    EXPECT_TRUE(AdsOffer(addCoins, false)->gameObject()->activeSelf()) << "kept when it stays after purchase";
}

}  // namespace
}  // namespace MonetizationTest
