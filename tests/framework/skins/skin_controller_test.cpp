// The skin controller: the selection per database kept by id hash, the first skin as the fallback,
// unlocking and selecting with their events, unknown ids, the lookups by database class, and the state
// surviving a restart.
#include "framework/skins/skin_controller.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/content/key_hash.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/xoshiro_random.h"
#include "framework/save/save_controller.h"
#include "framework/save/saved_containers.h"
#include "framework/skins/test_skin.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Engine::KeyHash;
using Virelo::ISkinData;
using Virelo::SaveController;
using Virelo::SkinController;

// Log lines are compared whole, so this must match the controller's message to the letter.
constexpr const char* kUnknownIdError =
    "[Skin Controller] There are no skin with id:'nope' in any connected skin databases";

// Builds the controller's saved state as text. Doubled braces are literal braces to fmt, so ids
// hashing to 5 and -9 would give {"selectedSkins":[5,-9]}. The result is compared as a string, so
// the order of the ids matters.
std::string SelectionJson(std::initializer_list<const char*> ids) {
    std::vector<int32_t> hashes;
    for (const char* id : ids)
        hashes.push_back(KeyHash(id));
    return fmt::format(R"({{"selectedSkins":[{}]}})", fmt::join(hashes, ","));
}

// fmt prints a bool as true or false, which is also its JSON form.
std::string UnlockedJson(bool unlocked) {
    return fmt::format(R"({{"IsUnlocked":{}}})", unlocked);
}

class SkinControllerTest : public EngineTest::WorldTest {
protected:
    void SetUp() override {
        // Both subscriptions are made before any controller starts, so an event raised during
        // start-up would be recorded too. One shared list keeps the order between the two kinds of
        // event.
        unlocked_ = SkinController::OnSkinUnlocked().Subscribe(
            [this](ISkinData* skin) { events_.push_back("unlocked " + skin->Id()); });
        selected_ = SkinController::OnSkinSelected().Subscribe(
            [this](ISkinData* skin) { events_.push_back("selected " + skin->Id()); });
    }

    std::filesystem::path SavePath() { return tw().platform().dataFolder / "save"; }

    // Coats, hats and an empty database over the given save file.
    SkinController& Start(const std::map<int32_t, std::string>& saved = {}) {
        // The file has to be in place before the save controller starts, and the save controller
        // has to run before the skin controller reads its state. An empty map writes no file,
        // which makes this a first start.
        if (!saved.empty()) VireloTest::WriteSavedContainers(SavePath(), saved);
        SaveController::Init(0.0f, false);
        // The order given here, coats then hats, is also the order of the hashes in the saved
        // selection.
        controller_ = StartSkinController({coats_, hats_, empty_});
        return *controller_;
    }

    // What an unforced save (the autosave's, the focus loss's) leaves in the file.
    std::map<int32_t, std::string> SavedNow() {
        // The file is read straight after the call, so this relies on the write being finished
        // when SaveGame returns.
        SaveController::SaveGame(false, false);
        return VireloTest::SavedContainersByHash(SavePath());
    }

    ISkinData* Coat(int index) { return coats_->GetSkinData(index); }
    ISkinData* Hat(int index) { return hats_->GetSkinData(index); }

    // The fixture shares ownership of the databases with the controller, so record pointers taken
    // through Coat and Hat can be compared by address with what the controller returns.
    std::shared_ptr<TestSkinDatabase> coats_ = MakeSkinDatabase({"c1", "c2", "c3"});
    std::shared_ptr<HatSkinDatabase> hats_ = MakeSkinDatabase<HatSkinDatabase>({"h1", "h2", "h3"});
    std::shared_ptr<TestSkinDatabase> empty_ = MakeSkinDatabase({});
    // Owned by its host object in the test world, and null until Start has run.
    SkinController* controller_ = nullptr;
    std::vector<std::string> events_;
    Engine::Subscription unlocked_;
    Engine::Subscription selected_;
};

TEST_F(SkinControllerTest, AFirstStartUnlocksAndSelectsTheFirstSkinOfEachDatabaseSilentlyAndSavesIt) {
    SkinController& controller = Start();
    EXPECT_EQ(SkinController::Instance(), &controller);
    EXPECT_EQ(controller.GetSelectedSkin(coats_.get()), Coat(0));
    EXPECT_EQ(controller.GetSelectedSkin(hats_.get()), Hat(0));
    EXPECT_EQ(controller.GetSelectedSkin(empty_.get()), nullptr) << "a database without skins selects none";
    EXPECT_TRUE(Coat(0)->IsUnlocked());
    EXPECT_FALSE(Coat(1)->IsUnlocked());
    EXPECT_EQ(Coat(1)->Hash(), KeyHash("c2"));
    EXPECT_EQ(Coat(1)->Database(), coats_.get());
    EXPECT_TRUE(events_.empty()) << "the default selection raises nothing";
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);

    // Three databases give only two saved hashes, because the empty one has no selection to store.
    // The selection sits under the hash of its own name, and each skin's unlock state under the
    // hash of its id, written for locked skins as well.
    const auto saved = SavedNow();
    ASSERT_TRUE(saved.contains(KeyHash("Skin Controller Save")));
    EXPECT_EQ(saved.at(KeyHash("Skin Controller Save")), SelectionJson({"c1", "h1"}));
    ASSERT_TRUE(saved.contains(KeyHash("c1")) && saved.contains(KeyHash("c2")));
    EXPECT_EQ(saved.at(KeyHash("c1")), UnlockedJson(true));
    EXPECT_EQ(saved.at(KeyHash("c2")), UnlockedJson(false));
}

TEST_F(SkinControllerTest, ASavedSelectionIsKeptAndOneNoDatabaseHoldsFallsBackToTheFirstSkin) {
    // No database holds "retired", so coats are left without a valid selection and fall back to
    // c1, which is unlocked on the way. Hats find h2 and keep it, so h1 is not touched. The saved
    // list goes from retired, h2 to c1, h2.
    SkinController& controller = Start({{KeyHash("Skin Controller Save"), SelectionJson({"retired", "h2"})},
                                        {KeyHash("h2"), UnlockedJson(true)}});
    EXPECT_EQ(controller.GetSelectedSkin(hats_.get()), Hat(1));
    EXPECT_FALSE(Hat(0)->IsUnlocked()) << "a kept selection unlocks no default";
    EXPECT_EQ(controller.GetSelectedSkin(coats_.get()), Coat(0));
    EXPECT_TRUE(Coat(0)->IsUnlocked());
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(SavedNow().at(KeyHash("Skin Controller Save")), SelectionJson({"c1", "h2"}))
        << "the stale hash is replaced, in database order";
}

TEST_F(SkinControllerTest, SelectingByIdTakesUnlockedSkinsOnlyAndUnlockingCanSelectWithBothEvents) {
    SkinController& controller = Start();
    // Selecting a locked skin by id changes nothing and raises nothing.
    controller.SelectSkin("c2");
    EXPECT_EQ(controller.GetSelectedSkin(coats_.get()), Coat(0)) << "c2 is locked";
    EXPECT_TRUE(events_.empty());

    // The second argument asks for selection as well. The unlock is reported first, so a listener
    // to the selection already sees an unlocked skin.
    controller.UnlockSkin("c2", true);
    EXPECT_EQ(events_, (std::vector<std::string>{"unlocked c2", "selected c2"}));
    EXPECT_TRUE(Coat(1)->IsUnlocked());
    EXPECT_TRUE(controller.IsSkinSelected("c2"));
    EXPECT_FALSE(controller.IsSkinSelected(Coat(0))) << "one selected skin per database";
    EXPECT_TRUE(controller.IsSkinSelected("h1")) << "the other database keeps its own";

    // Clearing here means that the later comparisons cover only c3 and h3.
    events_.clear();
    // Without the flag the skin is only unlocked, and c2 stays selected until the explicit call
    // below.
    controller.UnlockSkin("c3", false);
    EXPECT_EQ(events_, std::vector<std::string>{"unlocked c3"});
    EXPECT_EQ(controller.GetSelectedSkin(coats_.get()), Coat(1));
    controller.SelectSkin("c3");
    EXPECT_EQ(controller.GetSelectedSkin(coats_.get()), Coat(2));

    // The form taking the record leaves the unlock to its caller.
    controller.SelectSkin(Hat(2));
    EXPECT_EQ(controller.GetSelectedSkin(hats_.get()), Hat(2));
    EXPECT_FALSE(Hat(2)->IsUnlocked());
    // There is no "unlocked h3" entry: selecting by record raised only the selection event.
    EXPECT_EQ(events_, (std::vector<std::string>{"unlocked c3", "selected c3", "selected h3"}));

    const auto saved = SavedNow();
    EXPECT_EQ(saved.at(KeyHash("Skin Controller Save")), SelectionJson({"c3", "h3"}));
    // Losing the selection does not lock a skin again, so c2 is still saved as unlocked.
    EXPECT_EQ(saved.at(KeyHash("c2")), UnlockedJson(true));
}

TEST_F(SkinControllerTest, AnIdNoDatabaseHoldsIsAnErrorToEveryLookupButIsSkinUnlocked) {
    SkinController& controller = Start();
    // Drops whatever start-up logged, so that the counts below belong to the lookups.
    log().Clear();
    EXPECT_FALSE(controller.IsSkinUnlocked("nope"));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u) << "asking whether it is unlocked is silent";

    EXPECT_EQ(controller.GetSkin("nope"), nullptr);
    controller.UnlockSkin("nope", true);
    controller.SelectSkin("nope");
    EXPECT_FALSE(controller.IsSkinSelected("nope"));
    // Four identical lines, one each from GetSkin, UnlockSkin, SelectSkin and IsSkinSelected.
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error), std::vector<std::string>(4, kUnknownIdError));
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(controller.GetSelectedSkin(coats_.get()), Coat(0));
    EXPECT_TRUE(controller.IsSkinUnlocked("c1"));
    EXPECT_FALSE(controller.IsSkinUnlocked("c2"));
}

TEST_F(SkinControllerTest, TypedLookupsTakeTheFirstDatabaseOfTheClassOrOneDerivedFromIt) {
    SaveController::Init(0.0f, false);
    // Hats first: a hat database is also a TestSkinDatabase, though not of that exact class.
    SkinController& controller = *StartSkinController({hats_, coats_});
    // The template lookup accepts derived classes and so stops at hats, the first in the list. The
    // typeid lookups below want the exact class and pass over hats to reach coats.
    EXPECT_EQ(controller.GetDatabase<TestSkinDatabase>(), hats_.get());
    EXPECT_EQ(controller.handler.GetDatabase(typeid(TestSkinDatabase)), coats_.get());
    EXPECT_EQ(controller.handler.GetDatabase(typeid(HatSkinDatabase)), hats_.get());
    EXPECT_TRUE(controller.handler.HasDatabase(coats_.get()));
    EXPECT_FALSE(controller.handler.HasDatabase(empty_.get()));
    // A handler without databases answers false.
    EXPECT_FALSE(Virelo::SkinsHandler{}.HasDatabase(typeid(TestSkinDatabase)));

    controller.UnlockSkin("h3", false);
    const std::vector<ISkinData*> unlocked = controller.GetUnlockedSkins<HatSkinDatabase>();
    // h1 was unlocked as the default and h3 just now. The result follows database order and leaves
    // out the locked h2.
    EXPECT_EQ(unlocked, (std::vector<ISkinData*>{Hat(0), Hat(2)}));
    EXPECT_EQ(controller.GetSelectedSkin<HatSkinDatabase>(), Hat(0));

    // A fixed seed makes the draws the same on every run, so the check on their spread cannot fail
    // by chance.
    tw().platform().random->Seed(7);
    std::vector<int> drawn(3, 0);
    for (int i = 0; i < 60; ++i) {
        ISkinData* skin = controller.GetRandomSkin<HatSkinDatabase>();
        ASSERT_NE(skin, nullptr);
        ASSERT_EQ(skin->Database(), hats_.get());
        // Turns the hash into an index, with anything but h1 and h2 counted as 2. The database
        // check above ensures that this can only be h3. Locked skins are drawn too, since h2 was
        // never unlocked.
        ++drawn[static_cast<size_t>(skin->Hash() == KeyHash("h1")   ? 0
                                    : skin->Hash() == KeyHash("h2") ? 1
                                                                    : 2)];
    }
    // The product is zero as soon as one count is: 20, 25 and 15 give 7500, while 30, 30 and 0
    // give 0.
    EXPECT_GT(drawn[0] * drawn[1] * drawn[2], 0) << "every index of [0, count) is drawn";
}

TEST_F(SkinControllerTest, ARandomSkinOfADatabaseWithoutSkinsIsNone) {
    SaveController::Init(0.0f, false);
    // The empty database must come first. Hats also match TestSkinDatabase, so in the other order
    // the lookups would find skins.
    SkinController& controller = *StartSkinController({empty_, hats_});
    log().Clear();
    EXPECT_EQ(controller.GetRandomSkin<TestSkinDatabase>(), nullptr);
    EXPECT_TRUE(controller.GetUnlockedSkins<TestSkinDatabase>().empty());
    EXPECT_EQ(controller.SelectDefault<TestSkinDatabase>(), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u) << "no skin is looked up past the end";
}

// A player picks a skin, leaves the window (the save on focus loss) and starts the game again.
TEST(SkinControllerRestartTest, TheSelectionAndUnlocksSurviveAFreshWorldOverTheSameDataFolder) {
    // Declared outside both worlds, so the folder and its save outlive the first one.
    Engine::TemporaryFolder data("kestrun-skins-");
    {
        EngineTest::TestWorld first;
        // The folder has to be set after the world exists and before the save controller starts,
        // or the save would be looked for elsewhere.
        Engine::PlatformServices::SetFakeDataFolder(data.Path());
        SaveController::Init(0.0f, false);
        auto coats = MakeSkinDatabase({"c1", "c2", "c3"});
        auto hats = MakeSkinDatabase<HatSkinDatabase>({"h1", "h2"});
        SkinController& controller = *StartSkinController({coats, hats});
        controller.UnlockSkin("c3", true);
        controller.UnlockSkin("h2", false);
        first.world().RaiseApplicationFocus(false);
        // The save raised by the focus loss may still be pending, so it is waited for before this
        // world ends and the next one reads the file.
        ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
        first.Step();
    }
    EngineTest::TestWorld second;
    Engine::PlatformServices::SetFakeDataFolder(data.Path());
    SaveController::Init(0.0f, false);
    // New databases start with no unlocks of their own, so whatever is unlocked below must have
    // come from the file.
    auto coats = MakeSkinDatabase({"c1", "c2", "c3"});
    auto hats = MakeSkinDatabase<HatSkinDatabase>({"h1", "h2"});
    SkinController& controller = *StartSkinController({coats, hats});
    EXPECT_EQ(controller.GetSelectedSkin(coats.get()), coats->GetSkinData(2));
    // h2 was unlocked without being selected, so hats still have their default.
    EXPECT_EQ(controller.GetSelectedSkin(hats.get()), hats->GetSkinData(0));
    EXPECT_TRUE(controller.IsSkinUnlocked("c3"));
    EXPECT_TRUE(controller.IsSkinUnlocked("h2"));
    EXPECT_FALSE(controller.IsSkinUnlocked("c2"));
}

}  // namespace
}  // namespace FrameworkTest
