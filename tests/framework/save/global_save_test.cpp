/*
 * Exercises the container list that maps a 32-bit hash to a save object and its JSON. Loaded
 * containers hold only text until the first lookup with a type parses it; from then on lookups
 * return that one shared object. Flush goes the other way, turning fetched objects back into JSON,
 * and also settles the play time and exit time. The tests read results through containers(), whose
 * order matters, and through the log.
 */
#include "framework/save/global_save.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/key_hash.h"
#include "engine/platform/fake_local_clock.h"
#include "engine/platform/platform_services.h"
#include "framework/save/simple_bool_save.h"
#include "framework/save/simple_int_save.h"
#include "support/test_world.h"

namespace VireloTest {
namespace {

using Virelo::Field;
using Virelo::GlobalSave;
using Virelo::SimpleBoolSave;
using Virelo::SimpleIntSave;

// A save object with a live value that only its Flush copies into the stored field.
class ScoreSave final : public Virelo::ISaveObject {
public:
    // The type name appears in log messages, and SaveFields ties the JSON key "best" to the
    // private member, so the stored form is {"best":N}.
    static constexpr std::string_view kSaveTypeName = "ScoreSave";
    static constexpr auto SaveFields() { return std::tuple{Field("best", &ScoreSave::best_)}; }

    // Until this runs, a change to live is not in the stored field. The counter shows that a save
    // calls it once per fetched object.
    void Flush() override {
        best_ = live;
        ++flushes;
    }

    int live = 0;
    int flushes = 0;

private:
    int best_ = 0;
};

class GlobalSaveTest : public EngineTest::WorldTest {};

TEST_F(GlobalSaveTest, ALookupCreatesTheObjectOnceAndReturnsItEveryTime) {
    GlobalSave save;
    const int32_t hash = Engine::KeyHash("Level Number Save");
    const auto first = save.GetSaveObject<SimpleIntSave>(hash, "Level Number Save");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value(), 0);
    EXPECT_TRUE(log().Contains(
        Engine::LogLevel::Log,
        "[GlobalSave] Created new save object of type SimpleIntSave with hash: " + std::to_string(hash)));
    // Emptied so that the check after the second lookup proves a hit logs nothing at all.
    log().Clear();
    EXPECT_EQ(save.GetSaveObject<SimpleIntSave>(hash, "Level Number Save"), first);
    EXPECT_TRUE(log().Records().empty());
    ASSERT_EQ(save.containers().size(), 1u);
    EXPECT_TRUE(save.containers()[0].restored());
}

TEST_F(GlobalSaveTest, AStoredObjectIsReadFromItsJsonAtTheFirstLookup) {
    GlobalSave save;
    save.AddLoadedContainer(7, R"({"value":42})");
    save.Init(0.0f);
    // Init alone must not parse anything; the container stays unrestored until a lookup supplies
    // the type.
    EXPECT_FALSE(save.containers()[0].restored());
    const auto object = save.GetSaveObject<SimpleIntSave>(7);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Value(), 42);
    EXPECT_TRUE(save.containers()[0].restored());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log,
                               "[GlobalSave] Restored save object of type SimpleIntSave with hash: 7"));
    EXPECT_EQ(save.GetSaveObject<SimpleIntSave>(7), object);
}

TEST_F(GlobalSaveTest, UnreadableJsonGivesTheDefaultsAndAnError) {
    // The inputs range from no JSON at all, through text cut short and a root that is an array, to
    // a field of the wrong type. Each must end in a usable object with value 0, not a null
    // pointer.
    const std::vector<std::optional<std::string>> stored = {std::nullopt, "", "{\"value\":", "[]",
                                                            R"({"value":"x"})"};
    for (const std::optional<std::string>& json : stored) {
        SCOPED_TRACE(json.value_or("(null)"));
        log().Clear();
        GlobalSave save;
        save.AddLoadedContainer(9, json);
        save.Init(0.0f);
        const auto object = save.GetSaveObject<SimpleIntSave>(9);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Value(), 0);
        EXPECT_TRUE(
            log().Contains(Engine::LogLevel::Error, "Save object of type SimpleIntSave with hash: 9"));
        // The default object takes over the container, so a later lookup finds it again instead of
        // making another.
        EXPECT_EQ(save.GetSaveObject<SimpleIntSave>(9), object);
    }
}

TEST_F(GlobalSaveTest, AnObjectOfAnotherClassIsNeverHandedOut) {
    GlobalSave save;
    save.AddLoadedContainer(3, R"({"value":5})");
    save.Init(0.0f);
    const auto number = save.GetSaveObject<SimpleIntSave>(3);
    ASSERT_NE(number, nullptr);
    // Both classes store their content under "value", so the JSON could not tell them apart; the
    // check has to compare the object's type. A refused lookup must also leave the stored object
    // in place, as the last line verifies.
    EXPECT_EQ(save.GetSaveObject<SimpleBoolSave>(3), nullptr);
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Error,
                       "[GlobalSave] Save object with hash: 3 is of type SimpleIntSave, not SimpleBoolSave"));
    EXPECT_EQ(save.GetSaveObject<SimpleIntSave>(3), number);
}

TEST_F(GlobalSaveTest, TwoKeysWithOneHashDoNotShareAnObject) {
    // Hashing stops at the first zero unit, so these two keys share a hash.
    const std::string_view first = "audio";
    // The length is given because a view built from the literal alone would end at the zero and
    // equal the first key.
    const std::string_view second("audio\0x", 7);
    ASSERT_EQ(Engine::KeyHash(first), Engine::KeyHash(second));
    GlobalSave save;
    ASSERT_NE(save.GetSaveObject<SimpleIntSave>(Engine::KeyHash(first), first), nullptr);
    // Passing the key along with the hash is what lets the save notice the clash: the second key
    // gets null and the first keeps its object.
    EXPECT_EQ(save.GetSaveObject<SimpleIntSave>(Engine::KeyHash(second), second), nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "have the same hash"));
    EXPECT_NE(save.GetSaveObject<SimpleIntSave>(Engine::KeyHash(first), first), nullptr);
}

TEST_F(GlobalSaveTest, FlushWritesFetchedObjectsAndKeepsTheRestByteForByte) {
    GlobalSave save;
    // The odd spacing would vanish if this JSON were parsed and written again, so it shows that an
    // unfetched container is copied as it is.
    save.AddLoadedContainer(1, "{ \"value\" : 5 }");
    // This one is fetched, so it is written from the object's fields alone and the unknown "extra"
    // entry disappears.
    save.AddLoadedContainer(2, R"({"best":1,"extra":true})");
    save.AddLoadedContainer(3, std::nullopt);
    save.Init(0.0f);
    const auto score = save.GetSaveObject<ScoreSave>(2);
    // Hash 4 was not loaded, so the lookup appends a fourth container.
    const auto flag = save.GetSaveObject<SimpleBoolSave>(4);
    score->live = 99;
    flag->SetValue(true);

    save.Flush(false);
    EXPECT_EQ(score->flushes, 1);
    ASSERT_EQ(save.containers().size(), 4u);
    EXPECT_EQ(save.containers()[0].json(), "{ \"value\" : 5 }");
    EXPECT_EQ(save.containers()[1].json(), R"({"best":99})");
    EXPECT_EQ(save.containers()[2].json(), std::nullopt);
    EXPECT_EQ(save.containers()[3].json(), R"({"value":true})");
}

TEST_F(GlobalSaveTest, FlushMovesTheTimeMarksIntoThePlayTimeAndStampsTheExitTime) {
    GlobalSave save;
    save.gameTime = 10.0f;
    save.Init(4.0f);
    save.currentTimeMark = 6.5f;
    // Adds the span between the marks, 6.5 - 4.0 = 2.5, to the 10 seconds already played, then
    // moves the start mark up to the current one so the span is not counted twice.
    save.Flush(false);
    EXPECT_EQ(save.gameTime, 12.5f);
    EXPECT_EQ(save.startTimeMark, 6.5f);
    // Passing false leaves the exit time unset.
    EXPECT_EQ(save.lastExitTime.Raw(), 0u);

    tw().platform().clock->Advance(std::chrono::hours(3));
    save.Flush(true);
    // The marks are equal after the first flush, so the second adds 0; the three hours on the
    // clock affect the exit time only.
    EXPECT_EQ(save.gameTime, 12.5f);
    EXPECT_EQ(save.lastExitTime, Virelo::DotNetDateTime::FromLocal(Engine::PlatformServices::Clock().Now()));
}

TEST_F(GlobalSaveTest, RegisteringReplacesTheContainerOfTheHash) {
    GlobalSave save;
    // The type is spelled out because it can't be deduced from nullptr. The call must leave no
    // empty container behind.
    save.Register<SimpleIntSave>(5, nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "[GlobalSave] Cannot register null save object"));
    EXPECT_TRUE(save.containers().empty());

    save.AddLoadedContainer(5, R"({"value":1})");
    save.AddLoadedContainer(6, R"({"value":2})");
    auto replacement = std::make_shared<SimpleIntSave>();
    replacement->SetValue(3);
    // The old container is removed and the new one appended, so the order changes from 5, 6 to 6,
    // 5.
    save.Register(5, replacement);
    EXPECT_TRUE(log().Contains(
        "[GlobalSave] Replaced save object with new instance of type SimpleIntSave with hash: 5"));
    // This overload takes a key and files the object under the key's hash.
    save.Register("fresh", std::make_shared<SimpleBoolSave>());
    EXPECT_TRUE(log().Contains("[GlobalSave] Registered new save object of type SimpleBoolSave with hash: " +
                               std::to_string(Engine::KeyHash("fresh"))));

    ASSERT_EQ(save.containers().size(), 3u);
    EXPECT_EQ(save.containers()[0].hash(), 6);
    EXPECT_EQ(save.containers()[1].hash(), 5);
    EXPECT_EQ(save.GetSaveObject<SimpleIntSave>(5), replacement);
}

TEST_F(GlobalSaveTest, InfoListsTheContainers) {
    GlobalSave save;
    save.AddLoadedContainer(8, "{}");
    save.GetSaveObject<SimpleIntSave>(9);
    // The lookup above logs a creation message, which would otherwise be among the lines compared
    // below.
    log().Clear();
    save.Info();
    // Container 8 has not been looked up, so its type isn't known yet and shows as null.
    EXPECT_EQ(log().Lines(Engine::LogLevel::Log),
              (std::vector<std::string>{"[GlobalSave] Total save objects: 2",
                                        "Hash: 8, Restored: False, Type: null",
                                        "Hash: 9, Restored: True, Type: SimpleIntSave"}));
}

}  // namespace
}  // namespace VireloTest
