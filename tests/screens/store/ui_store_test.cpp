// The store page under the page controller, the shop's catalog answered by the fake HTTP client: the first
// catalog request at page set-up, the content's height, the rows popping in one after another with the page
// opened when the last one has, a page without active rows opened at once, and a showing that waits for a
// catalog load still running.
#include "screens/store/ui_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/server_progress_test.h"
#include "account/shop/token_shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_controller.h"
#include "screens/store/iap_button.h"

namespace ScreensTest {
namespace {

using AccountTest::Answer;
using Virelo::TokenShopManager;
using Virelo::UIController;
using Virelo::UIStore;

const std::string kCatalogUrl = std::string(AccountTest::kLoginBackend) + TokenShopManager::kCatalogPath;
// GoldSmall costs 100 here, not the 150 of the catalog in token_buttons_test.h; the label test
// below depends on that number.
constexpr const char* kCatalog =
    R"({"success":true,"data":{"GoldSmall":100,"NoAds":300},"catalogVersion":"3"})";

// The cast holds because the object is created with a RectTransform as its transform. A null
// parent makes a root object.
Engine::RectTransform* Rect(const std::string& name, Engine::GameObject* parent, glm::vec2 size = {}) {
    auto* rect =
        static_cast<Engine::RectTransform*>(Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
                                                name, parent != nullptr ? parent->transform() : nullptr)
                                                ->transform());
    rect->SetSizeDelta(size);
    return rect;
}

// A reference is made of the owning object and the component on it, so both are taken from the
// same rect.
Engine::Ref<Engine::RectTransform> RefOf(Engine::RectTransform* rect) {
    return {rect->gameObject(), rect};
}

// The example store: rows of 200 under paddings of 20 and a spacing of 10, sections of 400 and 300.
class UIStoreTest : public AccountTest::ServerProgressTest {
protected:
    // Builds the page with rowCount rows, at least one, since row 0 is given the product. The
    // catalog answer must be scripted first, because setting up the pages at the end already sends
    // the request.
    void Build(int rowCount, Engine::FakeHttpAnswer catalog = Answer(200, kCatalog)) {
        Http().Script("GET", kCatalogUrl, catalog);
        // The callback reads store when the event fires, so it may be subscribed before the page
        // exists. Other pages' events are ignored.
        opened = UIController::OnPageOpenedEvent().Subscribe([this](Virelo::UIPage* page, std::type_index) {
            if (page == store) openedAt.push_back(Engine::Time::CurrentTime());
        });
        tw().world().BeginCreationBatch();
        Engine::GameObject* root = Rect("Root Canvas", nullptr, {1080.0f, 1920.0f})->gameObject();
        root->AddComponent<Engine::Canvas>();
        auto* ui = root->AddComponent<UIController>();
        Engine::GameObject* page = Rect("Store", root, {1080.0f, 1920.0f})->gameObject();
        page->AddComponent<Engine::Canvas>();
        page->AddComponent<Engine::GraphicRaycaster>();
        store = page->AddComponent<UIStore>();
        store->closeButton =
            Rect("Close", page, {100.0f, 100.0f})->gameObject()->AddComponent<Engine::Button>();
        Engine::RectTransform* content = Rect("Content", page, {0.0f, 0.0f});
        auto* column = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
        column->padding.top = 20.0f;
        column->padding.bottom = 20.0f;
        column->spacing = 10.0f;
        // With size control and expansion off, the rows keep the heights given here, which the
        // expected sums rely on.
        column->childControlWidth = false;
        column->childControlHeight = false;
        column->childForceExpandHeight = false;
        store->layout = column;
        store->content = RefOf(content);
        for (int i = 0; i < rowCount; ++i)
            rows.push_back(Rect("Row " + std::to_string(i), content->gameObject(), {960.0f, 200.0f}));
        // The first row sells GoldSmall.
        rows[0]->gameObject()->AddComponent<Engine::Button>();
        product = rows[0]->gameObject()->AddComponent<Virelo::IAPButton>();
        product->productKey = Virelo::ProductKeyType::GoldSmall;
        product->priceText =
            Rect("Price", rows[0]->gameObject(), {100.0f, 50.0f})->gameObject()->AddComponent<Engine::Text>();
        // The sections are children of the content just like the rows; these two references are
        // how the page can tell them apart.
        store->redeemSection = RefOf(Rect("Redeem", content->gameObject(), {960.0f, 400.0f}));
        store->transferSection = RefOf(Rect("Transfer", content->gameObject(), {960.0f, 300.0f}));
        tw().world().EndCreationBatch();
        // The page controller is started after the batch has ended, when the page and all its
        // references are complete.
        ui->Initialise();
        ui->InitPages();
    }
    void Open() {
        openStart = Engine::Time::CurrentTime();
        UIController::OpenPage<UIStore>();
    }
    float ContentHeight() const { return store->content->sizeDelta().y; }
    float Scale(int row) const { return rows[static_cast<size_t>(row)]->localScale().x; }

    UIStore* store = nullptr;
    Virelo::IAPButton* product = nullptr;
    std::vector<Engine::RectTransform*> rows;
    std::vector<float> openedAt;
    float openStart = 0.0f;
    // Declared last and so destroyed first, before the vector its callback writes to.
    Engine::Subscription opened;
};

// The count is checked before any frame has run, so the request must have left during Build
// itself. The 0.2 s that follow let the answer arrive.
TEST_F(UIStoreTest, TheFirstCatalogRequestGoesOutAtPageSetUp) {
    Build(1);
    EXPECT_EQ(RequestsTo(kCatalogUrl).size(), 1u) << "before the page is ever shown";
    StepSeconds(0.2);
    EXPECT_TRUE(TokenShopManager::IsInitialized());
    EXPECT_FALSE(UIController::IsPageVisible<UIStore>());
}

TEST_F(UIStoreTest, TheContentHoldsEveryActiveRowAndSectionAndTheLastRowsPopOpensThePage) {
    Build(4);
    StepSeconds(0.2);
    Open();
    // Paddings 40, a fixed 300, four rows 800, the sections 410 and 310, and 10 for each row: 1900
    // in all.
    EXPECT_FLOAT_EQ(ContentHeight(), 20 + 20 + 300 + 4 * 200 + (400 + 10) + (300 + 10) + 10 * 4);
    EXPECT_EQ(store->content->anchoredPosition(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(store->ContentChildren().size(), 4u) << "the sections are not rows";
    // No frame has run since Open, so the rows must be shrunk in the same call that shows the
    // page, or they would flash at full size.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Scale(row), 0.0f) << row;
    EXPECT_EQ(store->redeemSection->localScale().x, 1.0f);

    // Row i starts 0.05 s after row i - 1 and takes 0.3 s.
    StepSeconds(0.3 + 1e-3);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    EXPECT_LT(Scale(1), 1.0f);
    EXPECT_GT(Scale(3), 0.0f);
    EXPECT_TRUE(openedAt.empty()) << "the fourth row is still popping";
    StepSeconds(0.2);
    for (int row = 0; row < 4; ++row)
        EXPECT_FLOAT_EQ(Scale(row), 1.0f) << row;
    ASSERT_EQ(openedAt.size(), 1u);
    // The last of four rows starts at 3 * 0.05 = 0.15 s and takes 0.3 s. The end is noticed on a
    // frame, hence a tolerance of one frame at 60 per second.
    EXPECT_NEAR(openedAt[0] - openStart, 0.15 + 0.3, 1.0 / 60 + 1e-4);
    EXPECT_FLOAT_EQ(store->closeButton->transform()->localScale().x, 1.0f);
}

TEST_F(UIStoreTest, InactiveRowsAndSectionsAreLeftOutAndWithoutARowThePageOpensAtOnce) {
    Build(2);
    StepSeconds(0.2);
    store->transferSection->gameObject()->SetActive(false);
    rows[0]->gameObject()->SetActive(false);
    Open();
    // The hidden row and section take their spacing with them: 340 + 210 + 410 = 960.
    EXPECT_FLOAT_EQ(ContentHeight(), 20 + 20 + 300 + 200 + 10 + (400 + 10));
    EXPECT_EQ(Scale(0), 1.0f) << "an inactive row is not popped";
    UIController::ClosePage<UIStore>();
    EXPECT_FALSE(UIController::IsPageVisible<UIStore>()) << "the page closes at once";

    rows[1]->gameObject()->SetActive(false);
    Open();
    // The first showing was closed before a frame ran, so its row never finished popping; the one
    // event comes from this second showing, within Open itself.
    EXPECT_EQ(openedAt.size(), 1u) << "no row to wait for";
    EXPECT_FLOAT_EQ(ContentHeight(), 20 + 20 + 300 + (400 + 10));
}

TEST_F(UIStoreTest, AShowingWaitsForTheCatalogLoadStillRunning) {
    Engine::FakeHttpAnswer slow = Answer(200, kCatalog);
    slow.delaySeconds = 1.0;
    Build(1, slow);
    // Opened with no step in between, so the answer, a second away, is still outstanding.
    Open();
    StepSeconds(0.5);
    EXPECT_TRUE(TokenShopManager::IsLoading());
    // Zero is the height Build gave the content, so it has not been touched yet.
    EXPECT_EQ(ContentHeight(), 0.0f) << "nothing laid out before the catalog";
    EXPECT_EQ(RequestsTo(kCatalogUrl).size(), 1u) << "the running load is waited for, not repeated";
    StepSeconds(1.0);
    EXPECT_TRUE(TokenShopManager::IsInitialized());
    // 1.5 s have passed, beyond the 1 s delay, and the layout is made without a second Open: 340 +
    // 210 + 410 + 310 = 1270.
    EXPECT_FLOAT_EQ(ContentHeight(), 20 + 20 + 300 + 200 + 10 + (400 + 10) + (300 + 10));
}

TEST_F(UIStoreTest, AClosedPageIsNeverReportedOpenedByAPopStillRunning) {
    Build(3);
    StepSeconds(0.2);
    Open();
    // Three rows would finish at 0.1 + 0.3 = 0.4 s, so closing at 0.1 s lands in the middle of the
    // pop. The further second gives a leftover routine ample time to report the page by mistake.
    StepSeconds(0.1);
    UIController::ClosePage<UIStore>();
    StepSeconds(1.0);
    EXPECT_TRUE(openedAt.empty());
}

TEST_F(UIStoreTest, EachShowingGivesTheRowsTheirProductsAnew) {
    Build(1);
    StepSeconds(0.2);
    Open();
    EXPECT_EQ(product->priceText->text(), "100 MIRT");
    UIController::ClosePage<UIStore>();
    // The price changes while the page is closed and no new catalog is scripted, so the 120 can
    // reach the label just by the second showing reading the product again.
    TokenShopManager::SetPrice(Virelo::ProductKeyType::GoldSmall, 120);
    Open();
    EXPECT_EQ(product->priceText->text(), "120 MIRT");
}

}  // namespace
}  // namespace ScreensTest
