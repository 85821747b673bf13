// The authored currency database and the start-up module that hands it to the controller.
#include "framework/currency/currency_database.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_library.h"
#include "framework/currency/currency_init_module.h"
#include "framework/currency/currency_test.h"
#include "framework/init_modules/project_init_settings.h"
#include "framework/save/save_init_module.h"
#include "framework/startup/framework_modules.h"
#include "framework/startup/shipped_module_types.h"
#include "support/content_error_expectations.h"

namespace FrameworkTest {
namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;

using CurrencyDatabaseTest = CurrencyTest;

// The first entry fills in nearly every field but omits the radius, and the second sets just the
// radius, so given values and fallbacks are checked side by side: 200 against 90, and an empty
// icon where none is written. Entries keep the order of the document, which is why points are at
// index 0.
TEST_F(CurrencyDatabaseTest, ReadsEveryAuthoredFieldWithTheCloudRadiusDefaultingTo200) {
    const auto database = Database(R"({"currencies": [
        {"currencyType": "RewardPoints", "defaultAmount": 5, "icon": "icon_cash",
         "data": {"displayAlways": true, "dropPrefab": "Cash Pickup", "pickUpSound": "reward"},
         "floatingCloud": {"addToCloud": true, "specialPrefab": "Big Cash", "collectAudioClip": "reward"}},
        {"currencyType": "Money", "defaultAmount": 0, "floatingCloud": {"radius": 90}}]})");
    ASSERT_EQ(database->currencies.size(), 2u);
    const Virelo::Currency& points = database->currencies[0];
    EXPECT_EQ(points.GetCurrencyType(), CurrencyType::RewardPoints);
    EXPECT_EQ(points.DefaultAmount(), 5);
    EXPECT_EQ(points.Icon(), "icon_cash");
    EXPECT_TRUE(points.Data().displayAlways);
    EXPECT_EQ(points.Data().dropPrefab, "Cash Pickup");
    EXPECT_EQ(points.Data().pickUpSound, "reward");
    EXPECT_TRUE(points.FloatingCloud().addToCloud);
    EXPECT_FLOAT_EQ(points.FloatingCloud().radius, 200.0f);
    EXPECT_EQ(points.FloatingCloud().specialPrefab, "Big Cash");
    EXPECT_EQ(points.FloatingCloud().collectAudioClip, "reward");
    EXPECT_FLOAT_EQ(database->currencies[1].FloatingCloud().radius, 90.0f);
    EXPECT_EQ(database->currencies[1].Icon(), "");
}

// Broken content has to be refused while it is read, with an error that leads an author to the
// file and the place in it.
TEST_F(CurrencyDatabaseTest, ADatabaseLackingATypeOrWithABadRecordStopsAtTheFaultyPlace) {
    struct Bad {
        const char* json;
        const char* where;
    };
    // Most rows break one record and expect its path, with the index counted from 0. A type has to
    // be given by name, so the number 0 is refused just like an unknown name. The first two rows
    // hold no faulty record: there the list as a whole is incomplete, and the empty one is
    // reported for Money.
    const Bad bad[] = {
        {R"({"currencies": [{"currencyType": "Money", "defaultAmount": 0}]})",
         "/currencies: has no entry of "
         "currencyType \"RewardPoints\""},
        {R"({"currencies": []})", "has no entry of currencyType \"Money\""},
        {R"({"currencies": [{"currencyType": "Gems", "defaultAmount": 0}]})", "/currencies/0/currencyType"},
        {R"({"currencies": [{"currencyType": 0, "defaultAmount": 0}]})", "/currencies/0/currencyType"},
        {R"({"currencies": [{"currencyType": "Money", "defaultAmount": -1}]})",
         "/currencies/0/defaultAmount"},
        {R"({"currencies": [{"currencyType": "Money"}]})", "/currencies/0"},
        {R"({"money": []})", "currencies.json"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.json);
        EngineTest::ExpectContentError([&b] { Database(b.json); }, "currencies.json", b.where);
    }
}

// Uses the authored settings, not the fixture's small database, so a reordered module list or a
// changed icon in the content fails here. Currencies must follow the save because their amounts
// are kept in save objects.
TEST_F(CurrencyDatabaseTest, TheAuthoredStartUpRunsTheCurrenciesAfterTheSave) {
    FrameworkTest::RegisterShippedModuleTypes();
    const auto settings = Virelo::ProjectInitSettings::Load();
    auto* currencies = settings->GetModule<Virelo::CurrencyInitModule>();
    ASSERT_NE(currencies, nullptr);
    EXPECT_EQ(currencies->ModuleName(), "Currencies");
    // The starting values make a missing save module fail the test: the position would stay at the
    // list's size, which is not below any index.
    size_t savePosition = settings->modules.size();
    size_t currencyPosition = 0;
    for (size_t i = 0; i < settings->modules.size(); ++i) {
        if (dynamic_cast<Virelo::SaveInitModule*>(settings->modules[i].get()) != nullptr) savePosition = i;
        if (settings->modules[i].get() == currencies) currencyPosition = i;
    }
    EXPECT_LT(savePosition, currencyPosition);

    // Registered before the currencies' Init, which looks up the drop templates while making the
    // pools.
    for (const char* pickup : {"Money Pickup", "RewardPoints Pickup"})  // the app registers their looks
        Engine::TemplateLibrary::Register(pickup, [](Engine::GameObject*) {});
    // Initialised by hand in the order just checked.
    settings->GetModule<Virelo::SaveInitModule>()->Init();
    currencies->Init();
    ASSERT_TRUE(CurrencyController::IsInitialised());
    const Virelo::Currency& money = CurrencyController::GetCurrency(CurrencyType::Money);
    EXPECT_EQ(money.Icon(), "icon_coin");
    // No save was written beforehand, so the amount read is the authored default, whatever that
    // number is.
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), money.DefaultAmount());
    EXPECT_EQ(CurrencyController::GetCurrency(CurrencyType::RewardPoints).Icon(), "icon_cash");
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

// The two failures blame different files: a wrong name points at the database that can't be found,
// a missing name at the settings record and its key.
TEST_F(CurrencyDatabaseTest, TheModuleRecordNamesTheDatabaseFile) {
    const nlohmann::json missingFile = nlohmann::json::parse(R"({"type": "CurrencyInitModule",
        "currenciesDatabase": "no_such_currencies.json"})");
    EngineTest::ExpectContentError(
        [&] {
            // Reading the record already loads the database, so a bad name shows up here and not
            // later in Init.
            Virelo::CurrencyInitModule::FromContent(Engine::ContentReader(missingFile, "init_settings.json"));
        },
        "no_such_currencies.json", "");
    const nlohmann::json noName = nlohmann::json::parse(R"({"type": "CurrencyInitModule"})");
    EngineTest::ExpectContentError(
        [&] { Virelo::CurrencyInitModule::FromContent(Engine::ContentReader(noName, "init_settings.json")); },
        "init_settings.json", "currenciesDatabase");
}

}  // namespace
}  // namespace FrameworkTest
