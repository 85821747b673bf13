// Where the cloud kinds come from (the authored list, then the currencies that ask for a cloud), what a
// duplicate name does, and how the page controller's life loads and unloads them.
#include <nlohmann/json.hpp>

#include "engine/content/content_reader.h"
#include "engine/content/key_hash.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_database.h"
#include "framework/pool/pool_manager.h"
#include "framework/ui/floating_cloud_test.h"
#include "framework/ui/ui_controller.h"

namespace FrameworkTest {
namespace {

using Virelo::FloatingCloud;
using Virelo::PoolManager;

class FloatingCloudRegistryTest : public FloatingCloudTest {
protected:
    // Must run before FloatingCloud::Init, which goes through the loaded currencies to find those
    // that ask for a cloud.
    void StartCurrencies(const char* json) {
        const nlohmann::json document = nlohmann::json::parse(json);
        Virelo::CurrencyController::Init(
            Virelo::CurrencyDatabase::FromContent(Engine::ContentReader(document, "currencies.json")));
    }
};

TEST_F(FloatingCloudRegistryTest, InitRegistersTheAuthoredKindsThenOnePerCurrencyThatAsksForACloud) {
    // Only the templates named explicitly as prefabs are registered here. "Money Cloud Icon" is
    // left out on purpose of the check below: Init has to generate it.
    Engine::TemplateLibrary::Register<Engine::RectTransform>("Gem Icon", [](Engine::GameObject*) {});
    Engine::TemplateLibrary::Register<Engine::RectTransform>("Big Cash", [](Engine::GameObject*) {});
    StartCurrencies(R"({"currencies": [
        {"currencyType": "Money", "defaultAmount": 0, "icon": "icon_coin",
         "floatingCloud": {"addToCloud": true, "radius": 120, "appearAudioClip": "buff",
                           "collectAudioClip": "reward"}},
        {"currencyType": "RewardPoints", "defaultAmount": 0, "icon": "icon_cash",
         "floatingCloud": {"addToCloud": true, "specialPrefab": "Big Cash", "collectAudioClip": "gong"}}]})");
    FloatingCloud cloud;
    // The duplicates differ only in radius, 80 against 10, so the radius tells which of them was
    // kept.
    cloud.floatingCloudCases = {{.name = "Gems", .prefab = "Gem Icon", .cloudRadius = 80.0f},
                                {.name = "Gems", .prefab = "Gem Icon", .cloudRadius = 10.0f}};
    cloud.Init();

    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Cloud Gems already registered!"));
    ASSERT_NE(FloatingCloud::FindCase("Gems"), nullptr);
    EXPECT_FLOAT_EQ(FloatingCloud::FindCase("Gems")->CloudRadius(), 80.0f);  // the first one stays

    const FloatingCloud::Data* money = FloatingCloud::FindCase("Money");
    ASSERT_NE(money, nullptr);
    // A currency without a special prefab gets a generated template named after its type, an image
    // showing the currency's own icon.
    EXPECT_EQ(money->Prefab(), "Money Cloud Icon");
    const Engine::GameObject* icon = Engine::TemplateLibrary::Prototype("Money Cloud Icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetComponent<Engine::Image>(), nullptr);
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite, "icon_coin");
    // The JSON gives no size, so this is the default of 100 by 100.
    EXPECT_EQ(static_cast<Engine::RectTransform*>(icon->transform())->sizeDelta(), glm::vec2(100.0f));
    // The names "buff" and "reward" are resolved to the clips that the fixture put into the audio
    // service, which therefore has to be initialised first.
    EXPECT_EQ(money->AppearAudioClip(), appear_);
    EXPECT_EQ(money->collectAudioClip, collect_);
    EXPECT_FLOAT_EQ(money->CloudRadius(), 120.0f);
    EXPECT_TRUE(PoolManager::HasPool("FloatingCloud_Money"));

    const FloatingCloud::Data* points = FloatingCloud::FindCase("RewardPoints");
    ASSERT_NE(points, nullptr);
    // A special prefab takes the place of the generated icon template.
    EXPECT_EQ(points->Prefab(), "Big Cash");
    // No radius is authored for this currency, so the default of 200 applies.
    EXPECT_FLOAT_EQ(points->CloudRadius(), 200.0f);
    // An unknown clip name costs the kind only its sound: the clip stays null, a warning is logged
    // and the kind is registered all the same.
    EXPECT_EQ(points->collectAudioClip, nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "Cloud RewardPoints has no sound \"gong\""));
}

TEST_F(FloatingCloudRegistryTest, ACurrencyThatDoesNotAskForACloudHasNoKind) {
    StartCurrencies(R"({"currencies": [
        {"currencyType": "Money", "defaultAmount": 0, "icon": "icon_coin",
         "floatingCloud": {"addToCloud": true}},
        {"currencyType": "RewardPoints", "defaultAmount": 0, "icon": "icon_cash"}]})");
    // The temporary is gone after this statement, yet its kinds are found below: they live in
    // static state, not in the object that registered them.
    FloatingCloud().Init();
    EXPECT_NE(FloatingCloud::FindCase("Money"), nullptr);
    EXPECT_EQ(FloatingCloud::FindCase("RewardPoints"), nullptr);

    int calls = 0;
    // A caller that waits for the callback is not left hanging by a missing kind, although nothing
    // flies.
    FloatingCloud::Spawn("RewardPoints", source_, target_, 3, "", [&calls] { ++calls; });
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, fmt::format("Cloud with hash {} isn't registered!",
                                                                    Engine::KeyHash("RewardPoints"))));
    EXPECT_EQ(calls, 1);
}

TEST_F(FloatingCloudRegistryTest, TheControllerLoadsTheKindsWithItsPagesAndItsEndUnloadsThem) {
    Engine::GameObject* root = MakeRect("Root Canvas", nullptr, {0.0f, 0.0f});
    auto* controller = root->AddComponent<Virelo::UIController>();
    // Registered outside the controller, so the checks after its destruction show that unloading
    // clears every kind, not just those from the controller's own list. It also makes the "Coins
    // Cloud Icon" template that the Gems kind uses below.
    RegisterCoins();
    int calls = 0;
    SpawnCoins(4, &calls);
    // The first icon of the Coins pool, found by its generated name. The reference will show
    // whether the pool's objects are destroyed too.
    const Engine::Ref<Engine::GameObject> icon(Engine::GameObject::Find("FloatingCloud_Coins e0"));
    ASSERT_FALSE(icon.IsNull());
    controller->currencyCloud.floatingCloudCases = {{.name = "Gems", .prefab = "Coins Cloud Icon"}};
    controller->Initialise();
    controller->InitPages();
    ASSERT_NE(FloatingCloud::FindCase("Gems"), nullptr);

    // The four coins are still in flight here, so the unload also has to stop a running cloud. The
    // step then lets the destruction take effect.
    Engine::Object::Destroy(root);
    Step();
    EXPECT_EQ(FloatingCloud::FindCase("Gems"), nullptr);
    EXPECT_EQ(FloatingCloud::FindCase("Coins"), nullptr);
    EXPECT_FALSE(PoolManager::HasPool("FloatingCloud_Coins"));
    EXPECT_EQ(FloatingCloud::RunningCount(), 0u);
    EXPECT_EQ(Engine::GameObject::Find("Fake Target"), nullptr);
    EXPECT_TRUE(icon.IsNull());  // the pool went with its icons

    // The next scene registers them again; the generated template is still there.
    log().Clear();
    // Had the old kind survived the unload, this would log a duplicate error and fail the count
    // below.
    RegisterCoins();
    SpawnCoins(2, &calls);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(FloatingCloud::RunningCount(), 1u);
}

}  // namespace
}  // namespace FrameworkTest
