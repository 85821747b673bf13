// The no-ads offer's token purchase, played against the in-process stand-in backend, which serves the
// catalog and takes the purchase: the offer's button is priced from the catalog, a confirmed purchase
// through it spends the tokens once on the server and switches forced ads off, so the offer and its side
// button are gone. The catalog is loaded on a host of the test's, as the store page loads it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "account/network/network_manager.h"
#include "account/shop/token_shop_manager.h"
#include "backend/stand_in_server.h"
#include "engine/core/component.h"
#include "engine/platform/platform_services.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "monetization/ads/ads_manager.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/store/iap_button.h"
#include "screens/widgets/ui_no_ads_pop_up.h"
#include "stand_in_deployment.h"

namespace Virelo {

class CatalogHost : public Engine::Component {
    ENGINE_COMPONENT(CatalogHost, "Virelo.CatalogHost")
};

namespace {

constexpr std::int64_t kSecretKey = 4321;
constexpr double kSlideIn = UIMainMenu::kSideButtonsDelay + 0.3 + 0.05;

class NoAdsTokenPurchaseTest : public GameStartTest {
protected:
    static void SetUpTestSuite() { server = std::make_unique<Backend::StandInServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        server->ClearRules();
        server->ClearRequests();
        playerId = server->SeedAccount("player", kSecretKey, 500);
        UseStandInBackend(*server);
        StartAtTheMenu();
        if (HasFatalFailure()) return;
        NetworkManager::Instance()->Login("player", static_cast<int>(kSecretKey));
        ASSERT_TRUE(PumpUntil([] { return NetworkManager::PlayerLoggedIn() && Quiet(); }));
        TokenShopManager::Init(Engine::GameObject::Create("Catalog Host")->AddComponent<CatalogHost>());
        ASSERT_TRUE(PumpUntil([] { return TokenShopManager::IsInitialized(); }));
    }

    static bool Quiet() { return Engine::PlatformServices::Http().InFlightCount() == 0; }
    static UIMainMenu& Menu() { return *UIController::FindPage<UIMainMenu>(); }
    static UINoAdsPopUp& Offer() { return *Menu().noAdsPopUp; }
    static IAPButton& Buy() { return *Offer().removeAdsButton; }

    static inline std::unique_ptr<Backend::StandInServer> server;
    std::string playerId;
};

TEST_F(NoAdsTokenPurchaseTest, TheOffersButtonIsPricedFromTheCatalogAndItsPurchaseSwitchesForcedAdsOff) {
    ASSERT_TRUE(AdsManager::IsForcedAdEnabled());
    StepSeconds(kSlideIn);
    Tap(*Menu().noAdsButton.button);
    StepSeconds(0.6);
    ASSERT_TRUE(Offer().IsOpen());
    EXPECT_EQ(Buy().priceText->text(), "300 MIRT");
    EXPECT_EQ(Buy().feedbackText->text(), "");

    Tap(Buy());
    ASSERT_TRUE(Buy().confirmationPopup->activeSelf());
    EXPECT_EQ(Buy().confirmationTitleText->text(), "Confirm Purchase?");
    Tap(*Buy().confirmButton);
    EXPECT_EQ(Buy().feedbackText->text(), "Processing...");
    Tap(Buy());  // a second tap while it runs
    ASSERT_TRUE(PumpUntil([] { return !AdsManager::IsForcedAdEnabled(); }))
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Warning));

    EXPECT_EQ(server->TokenAmount(playerId), 200) << "charged once";
    EXPECT_EQ(server->RequestsTo(TokenShopManager::kPurchasePath).size(), 1u);
    EXPECT_EQ(NetworkManager::Instance()->Points(), 200);
    EXPECT_FALSE(Offer().IsOpen());
    EXPECT_EQ(Menu().noAdsButton.rect->anchoredPosition().x, Menu().STORE_AD_RIGHT_OFFSET_X);
}

}  // namespace
}  // namespace Virelo
