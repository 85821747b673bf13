// The store page as a guest opens it from the menu, drawn for real on the software renderer offscreen and
// checked at key pixels: the page's own opaque colour, the product rows stand on their counters with
// the gaps of the list between them, each row's price is on its pill (dimmed, since a guest can buy none),
// and the redeem section's light card follows the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawn_game_test.h"
#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screen_box.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/store/iap_button.h"
#include "screens/store/ui_redeem_widget.h"
#include "screens/store/ui_store.h"

namespace Virelo {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

class StorePageDrawnTest : public DrawnGameTest {
protected:
    void SetUp() override {
        StartDrawnAtTheMenu(kWidth, kHeight);
        if (HasFatalFailure()) return;
        StepSeconds(1.0);  // the side buttons slide in
        Tap(*UIController::FindPage<UIMainMenu>()->iapStoreButton.Button());
        ASSERT_TRUE(UIController::IsPageVisible<UIStore>());
        StepSeconds(1.0);
        Engine::Graphics::DrawFrame();
    }

    // The pixel at a screen point (y up, as the boxes are).
    std::array<uint8_t, 4> At(float x, float y) const {
        return backend_->PixelAt(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
    }
    static bool Near(const std::array<uint8_t, 4>& a, const std::array<uint8_t, 4>& b, int tolerance = 6) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > tolerance) return false;
        return true;
    }
    static std::string Text(const std::array<uint8_t, 4>& p) {
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    }
};

TEST_F(StorePageDrawnTest, TheRowsAndTheRedeemCardAreDrawnOverAnOpaquePage) {
    ASSERT_FALSE(HasFatalFailure());
    UIStore& store = *UIController::FindPage<UIStore>();
    // The gap between the header and the list: the page's own colour.
    const Box list = BoxOf(*Engine::RectTransform::Of(store.content->parent()));
    const std::array<uint8_t, 4> page = At(kWidth * 0.5f, list.top + 20.0f);
    EXPECT_TRUE(Near(page, {46, 64, 107, 255})) << Text(page);

    const std::vector<IAPButton*> rows = store.gameObject()->GetComponentsInChildren<IAPButton>();
    ASSERT_EQ(rows.size(), 5u);
    std::array<uint8_t, 4> firstCounter{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const Box row = BoxOf(*rows[i]);
        const Box title = BoxOf(*Engine::RectTransform::Of(rows[i]->transform()->Find("Title")));
        const Box price = BoxOf(*Engine::RectTransform::Of(rows[i]->transform()->Find("Price")));
        const float middle = (row.bottom + row.top) * 0.5f;
        // The row's counter, between its name and its price: darker than the page.
        const std::array<uint8_t, 4> counter = At((title.right + price.left) * 0.5f, middle);
        EXPECT_LT(counter[2] + 20, page[2]) << "row " << i << ": " << Text(counter);
        if (i == 0) firstCounter = counter;
        EXPECT_TRUE(Near(counter, firstCounter)) << "row " << i << ": " << Text(counter);
        // The price pill is the green button, dimmed: a guest holds no tokens, so no row can be bought.
        const std::array<uint8_t, 4> pill = At(price.left + 20.0f, middle);
        EXPECT_GT(pill[1], pill[0] + 30) << "row " << i << ": " << Text(pill);
        EXPECT_GT(pill[1], pill[2] + 10) << "row " << i << ": " << Text(pill);
        EXPECT_LT(pill[1], 100) << "row " << i << " is dimmed: " << Text(pill);
        if (i + 1 == rows.size()) break;
        const Box next = BoxOf(*rows[i + 1]);
        EXPECT_TRUE(Near(At((row.left + row.right) * 0.5f, (row.bottom + next.top) * 0.5f), page))
            << "the list's gap under row " << i;
    }
    const Box card = BoxOf(*store.redeemSection);
    ASSERT_GT(card.top, list.bottom) << "the redeem card begins in the first view";
    const std::array<uint8_t, 4> light = At(card.left + 70.0f, card.top - 240.0f);
    EXPECT_GT(std::min({light[0], light[1], light[2]}), 200) << Text(light);
}

}  // namespace
}  // namespace Virelo
