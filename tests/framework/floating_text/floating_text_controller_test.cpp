// The floating text controller: registration and its faults, the spawn forms and their defaults, spawns
// that make nothing, ReturnAll, and the controller's destruction.
#include <gmock/gmock.h>

#include <functional>

#include "engine/content/key_hash.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "floating_text_test.h"
#include "framework/pool/pool_manager.h"

namespace FrameworkTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Virelo::FloatingTextController;
using Virelo::FloatingTextHandle;

TEST_F(FloatingTextTest, InitSkipsFaultyKindsAndKeepsTheFirstOfTwoEqualNames) {
    // Each pair is a kind's name and its template. The entries fail in turn for an empty name, no
    // template, an unknown template and a repeated name; the first Damage entry is valid and logs
    // nothing.
    InitWith({{"", "Probe"},
              {"Ghost", ""},
              {"Blank", "No Such Template"},
              {"Damage", "Damage"},
              {"Damage", "Hit"}});
    // The match is exact in number and order, so an extra error fails too. An unknown template is
    // reported with the same message as an absent one.
    EXPECT_THAT(
        log().Lines(Engine::LogLevel::Error),
        ElementsAre(
            "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. "
            "Please ensure the 'name' field is not empty before proceeding.",
            "Floating Text (Ghost) initialization failed. No Floating Text Behavior linked. Please assign "
            "a valid Floating Text Behavior before proceeding.",
            "Floating Text (Blank) initialization failed. No Floating Text Behavior linked. Please assign "
            "a valid Floating Text Behavior before proceeding.",
            "[Floating Text]: Floating Text (Damage) initialization failed. The name is already used by "
            "another Floating Text."));
    // Pools go by the template's name, not the kind's, so the rejected duplicate would have shown
    // up as a pool called Hit and the nameless kind as one called Probe.
    EXPECT_TRUE(Virelo::PoolManager::HasPool("Damage"));
    EXPECT_FALSE(Virelo::PoolManager::HasPool("Hit")) << "no pool for the duplicate";
    EXPECT_FALSE(Virelo::PoolManager::HasPool("Probe"));
    FloatingTextHandle spawned = FloatingTextController::Spawn("Damage", glm::vec3(0));
    EXPECT_NE(spawned.As<Virelo::FloatingTextBehavior>(), nullptr) << "the first stays";
}

TEST_F(FloatingTextTest, EverySpawnFormFillsTheValuesItLeavesOut) {
    InitWith({{"Probe", "Probe"}});
    // The same hash that the name form must resolve to, so both forms should reach the one
    // registered kind.
    const int32_t hash = Engine::KeyHash("Probe");
    const glm::vec3 at(1, 2, 3);
    const glm::quat turned = Engine::Quaternion::Euler(0, 90, 0);
    const glm::quat none(1, 0, 0, 0);
    const Engine::Color red{1, 0, 0, 1};
    // One row per spawn form. The fields after spawn hold what the new text must show, including
    // the defaults for omitted arguments: empty text, no rotation, multiplier 1 and white.
    struct Case {
        const char* what;
        std::function<FloatingTextHandle()> spawn;
        const char* text;
        glm::quat rotation;
        float multiplier;
        Engine::Color color;
    };
    // Rows come in pairs, by name and by hash, and each pair passes one more argument than the
    // pair before. The lambdas capture the locals above by reference, which is fine because they
    // run within this test.
    const Case cases[] = {
        {"name, position", [&] { return FloatingTextController::Spawn("Probe", at); }, "", none, 1,
         Engine::Color::White},
        {"hash, position", [&] { return FloatingTextController::Spawn(hash, at); }, "", none, 1,
         Engine::Color::White},
        {"name, text", [&] { return FloatingTextController::Spawn("Probe", "7", at); }, "7", none, 1,
         Engine::Color::White},
        {"hash, text", [&] { return FloatingTextController::Spawn(hash, "7", at); }, "7", none, 1,
         Engine::Color::White},
        {"name, rotation", [&] { return FloatingTextController::Spawn("Probe", "8", at, turned); }, "8",
         turned, 1, Engine::Color::White},
        {"hash, rotation", [&] { return FloatingTextController::Spawn(hash, "8", at, turned); }, "8", turned,
         1, Engine::Color::White},
        {"name, multiplier", [&] { return FloatingTextController::Spawn("Probe", "9", at, turned, 2.5f); },
         "9", turned, 2.5f, Engine::Color::White},
        {"hash, multiplier", [&] { return FloatingTextController::Spawn(hash, "9", at, turned, 2.5f); }, "9",
         turned, 2.5f, Engine::Color::White},
        {"name, all", [&] { return FloatingTextController::Spawn("Probe", "10", at, turned, 3, red); }, "10",
         turned, 3, red},
        {"hash, all", [&] { return FloatingTextController::Spawn(hash, "10", at, turned, 3, red); }, "10",
         turned, 3, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FloatingTextHandle spawned = c.spawn();
        // Stops the test here on an empty handle, since the lines below dereference it.
        ASSERT_TRUE(spawned);
        Engine::GameObject* object = spawned.Get()->gameObject();
        EXPECT_TRUE(object->activeSelf());
        EXPECT_EQ(TextOf(spawned)->text(), c.text);
        EXPECT_EQ(TextOf(spawned)->color, c.color);
        // ProbeText stores the multiplier passed to Activate, which is why this test spawns the
        // Probe kind.
        EXPECT_FLOAT_EQ(spawned.As<ProbeText>()->multiplier, c.multiplier);
        EXPECT_EQ(object->transform()->position(), at);
        // No absolute value is taken, so the quaternion's sign has to match as well as the
        // rotation it stands for.
        EXPECT_NEAR(glm::dot(object->transform()->rotation(), c.rotation), 1.0f, 1e-5f);
        object->transform()->SetRotation(Engine::Quaternion::Euler(10, 20, 30));  // the next spawn resets it
        // Hands the text back so the next row can reuse it; a rotation left over from this row
        // would then fail that row's check.
        FloatingTextController::ReturnAll();
    }
}

TEST_F(FloatingTextTest, ASpawnThatCannotMakeATextReturnsAnEmptyHandleSilently) {
    InitWith({{"Damage", "Damage"}, {"Also Damage", "Damage"}});  // the second kind's pool cannot register
    // Drops what Init logged about the second kind, so the empty-log checks below cover the spawns
    // alone.
    log().Clear();
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    // Three different reasons to get nothing: an unknown name, an unknown hash, and a known kind
    // that has no pool. The int32_t type picks the hash form.
    const std::function<FloatingTextHandle()> spawns[] = {
        [] { return FloatingTextController::Spawn("Heal", glm::vec3(0)); },
        [] { return FloatingTextController::Spawn(int32_t{42}, "1", glm::vec3(0)); },
        [] { return FloatingTextController::Spawn("Also Damage", "1", glm::vec3(0)); },
    };
    for (const auto& spawn : spawns) {
        FloatingTextHandle nothing = spawn();
        EXPECT_FALSE(nothing);
        // Calls chained on an empty handle must do nothing and stay chainable, so callers need not
        // test the handle first.
        nothing.SetText("2").OnAnimationCompleted([] {}).Follow(target->transform(), glm::vec3(0));
    }
    EXPECT_THAT(log().Lines(Engine::LogLevel::Error), IsEmpty());
    EXPECT_THAT(log().Lines(Engine::LogLevel::Warning), IsEmpty());
    EXPECT_TRUE(FloatingTextController::Spawn("Damage", glm::vec3(0))) << "the first kind still spawns";

    // The controller goes away with its object, and the checks follow one frame later.
    Engine::Object::Destroy(controller_->gameObject());
    Step();
    EXPECT_FALSE(Virelo::PoolManager::HasPool("Damage")) << "its pools went with the controller";
    EXPECT_FALSE(FloatingTextController::Spawn("Damage", glm::vec3(0))) << "no live controller";
    // Nothing is checked afterwards: it is enough that the call returns with no controller alive.
    FloatingTextController::ReturnAll();
}

TEST_F(FloatingTextTest, ReturnAllTakesRunningTextsBackAndTheirOldAnimationsNeverEndANewSpawn) {
    InitWith({{"Damage", "Damage"}, {"Hit", "Hit"}, {"Upgrade", "Upgrade"}});
    // Shared by all three kinds and not reset between them, so the last check also catches an old
    // callback that fires during a later kind's turn.
    int oldEnds = 0;
    for (const char* kind : {"Damage", "Hit", "Upgrade"}) {
        SCOPED_TRACE(kind);
        FloatingTextHandle first = FloatingTextController::Spawn(kind, "1", glm::vec3(0));
        first.OnAnimationCompleted([&] { ++oldEnds; });
        // Midway for each kind: Hit ends at 0.2 + 0.3 + 0.25 = 0.75 s, Damage and Upgrade at 1 s.
        StepSeconds(0.5);
        FloatingTextController::ReturnAll();
        EXPECT_FALSE(first.Get()->gameObject()->activeSelf()) << "at once, mid-animation";
        StepSeconds(0.6);  // past where its animation would have ended
        EXPECT_EQ(oldEnds, 0) << "a text taken back does not finish later";

        FloatingTextHandle second = FloatingTextController::Spawn(kind, "2", glm::vec3(0));
        // The test depends on this reuse: an old animation could disturb the new spawn only if
        // both use the same object.
        ASSERT_EQ(second.Get(), first.Get()) << "the same pooled text";
        int newEnds = 0;
        second.OnAnimationCompleted([&] { ++newEnds; });
        StepSeconds(0.6);  // past where the first spawn would have ended
        // The second spawn is 0.6 s old, still short of Hit's 0.75 s, so an end seen by now would
        // not be its own.
        EXPECT_TRUE(second.Get()->gameObject()->activeSelf());
        EXPECT_EQ(newEnds, 0);
        // Brings the second spawn to 1.1 s, past the longest animation of 1 s.
        StepSeconds(0.5);
        EXPECT_FALSE(second.Get()->gameObject()->activeSelf()) << "its own animation still ends it";
        EXPECT_EQ(newEnds, 1);
    }
    EXPECT_EQ(oldEnds, 0);
}

}  // namespace
}  // namespace FrameworkTest
