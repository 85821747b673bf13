// The no-ads offer's token-priced button drawn for real on the software renderer: priced from the catalog,
// with the token's icon on its face, dimmed and with the shortfall in a red tint under it while the player
// holds too few tokens, and in its full colour with nothing under it once the balance covers the price.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "account/network/network_manager.h"
#include "account/session/auth_session.h"
#include "account/shop/token_shop_manager.h"
#include "drawn_game_test.h"
#include "engine/core/component.h"
#include "screens/store/iap_button.h"
#include "screens/widgets/ui_no_ads_pop_up.h"

namespace Virelo {

class DrawnCatalogHost : public Engine::Component {
    ENGINE_COMPONENT(DrawnCatalogHost, "Virelo.DrawnCatalogHost")
};

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class NoAdsButtonDrawingTest : public DrawnGameTest {
protected:
    void SetUp() override {
        StartDrawnAtTheMenu(kWidth, kHeight);
        if (HasFatalFailure()) return;
        tw().platform().http->Script("GET", AuthSession::BackendUrl(TokenShopManager::kCatalogPath),
                                     {.body = R"({"data":{"NoAds":"300"}})"});
        TokenShopManager::Init(Engine::GameObject::Create("Catalog Host")->AddComponent<DrawnCatalogHost>());
        StepSeconds(0.5);
        ASSERT_TRUE(TokenShopManager::IsInitialized());
        StepSeconds(0.5);  // the side buttons slide in
        Tap(*UIController::FindPage<UIMainMenu>()->noAdsButton.button);
        StepSeconds(0.8);
        ASSERT_TRUE(UIController::FindPage<UIMainMenu>()->noAdsPopUp->IsOpen());
    }

    std::array<uint8_t, 4> At(int x, int y) const { return backend_->PixelAt(x, y); }
    // The middle of a UI object's rectangle in pixels, rows from the top (the UI's y runs up).
    static glm::ivec2 Middle(const Engine::Component& target) { return Middle(target.transform()); }
    static glm::ivec2 Middle(Engine::Transform* transform) {
        const auto corners = Engine::RectTransform::Of(transform)->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        return {static_cast<int>(centre.x), kHeight - static_cast<int>(centre.y)};
    }
    // How far green stands above red: the face's own colour, washed out by the panel through a dimmed face.
    static int Greenness(const std::array<uint8_t, 4>& p) { return p[1] - p[0]; }
    // Pixels of the feedback line that are clearly redder than they are green.
    int ReddishFeedbackPixels(const IAPButton& buy) const {
        const glm::ivec2 middle = Middle(*buy.feedbackText);
        int found = 0;
        for (int y = middle.y - 14; y <= middle.y + 14; ++y)
            for (int x = middle.x - 180; x <= middle.x + 180; ++x) {
                const auto p = At(x, y);
                if (p[0] > 180 && p[0] - p[1] > 50 && p[0] - p[2] > 50) ++found;
            }
        return found;
    }
};

TEST_F(NoAdsButtonDrawingTest, ShortOfTokensTheButtonIsDimmedWithARedShortfallAndPayingItLightsIt) {
    IAPButton& buy = *UIController::FindPage<UIMainMenu>()->noAdsPopUp->removeAdsButton;
    ASSERT_EQ(buy.priceText->text(), "300 MIRT");
    ASSERT_EQ(buy.feedbackText->text(), "Not enough tokens");
    const Engine::GameObject* tokenIcon = Engine::GameObject::Find("Token Icon");
    ASSERT_NE(tokenIcon, nullptr);
    // The face's upper right, clear of the icon and the price.
    const glm::ivec2 facePoint = Middle(buy) + glm::ivec2(100, -25);
    const glm::ivec2 iconPoint = Middle(tokenIcon->transform());
    const auto purple = [](const std::array<uint8_t, 4>& p) { return p[2] > p[1] + 25 && p[0] > p[1]; };

    Engine::Graphics::DrawFrame();
    const auto dimFace = At(facePoint.x, facePoint.y);
    EXPECT_TRUE(purple(At(iconPoint.x, iconPoint.y))) << "the token's icon on the face";
    EXPECT_GT(ReddishFeedbackPixels(buy), 50) << "the shortfall is written in the red tint";

    NetworkManager::Instance()->SetPoints(500);
    StepSeconds(0.3);  // the button's tint fades back
    Engine::Graphics::DrawFrame();
    const auto face = At(facePoint.x, facePoint.y);
    EXPECT_GT(Greenness(face), Greenness(dimFace) + 40) << "a usable button is drawn in its full colour";
    EXPECT_TRUE(purple(At(iconPoint.x, iconPoint.y)));
    EXPECT_EQ(ReddishFeedbackPixels(buy), 0) << "nothing under the button";
}

}  // namespace
}  // namespace Virelo
