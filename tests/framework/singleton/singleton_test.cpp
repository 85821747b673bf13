/*
 * Checks how a Singleton component comes into being, defends its place and is replaced. Instance()
 * makes a host object when there is none, a component added by hand can take the role first, and a
 * later copy loses its whole object. Removal is checked only after Step(), through Ref handles
 * that turn null once their target is gone.
 */
#include "framework/singleton/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

class ScoreBoard : public Singleton<ScoreBoard> {
    ENGINE_COMPONENT(ScoreBoard, "Virelo.ScoreBoard")
};

class Companion : public Engine::Component {
    ENGINE_COMPONENT(Companion, "VireloTest.Companion")
};

class SingletonTest : public EngineTest::WorldTest {};

TEST_F(SingletonTest, InstanceMakesOneObjectNamedAfterTheFullTypeNameKeptAcrossLoads) {
    ScoreBoard* board = ScoreBoard::Instance();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(ScoreBoard::Instance(), board);
    EXPECT_EQ(board->gameObject()->name(), "Virelo.ScoreBoard");
    EXPECT_TRUE(board->gameObject()->keptAcrossLoads());
    Step();
    EXPECT_EQ(Engine::GameObject::Find("Virelo.ScoreBoard"), board->gameObject());
    // One object in the world shows that the repeated Instance() call made no second host.
    EXPECT_EQ(tw().world().ObjectCount(), 1u);
}

TEST_F(SingletonTest, TheFirstInstanceWinsAndALaterCopyRemovesItsWholeObject) {
    auto* first = Engine::GameObject::Create("First");
    ScoreBoard* winner = first->AddComponent<ScoreBoard>();
    auto* second = Engine::GameObject::Create("Second");
    // The companion shares the copy's object, so its disappearance shows that the object was
    // destroyed and not just the duplicate component.
    const Engine::Ref<Companion> companion = second->AddComponent<Companion>();
    const Engine::Ref<ScoreBoard> copy = second->AddComponent<ScoreBoard>();

    EXPECT_EQ(ScoreBoard::Instance(), winner);
    Step();
    EXPECT_TRUE(copy.IsNull());
    EXPECT_TRUE(companion.IsNull());
    EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(ScoreBoard::Instance(), winner);
    EXPECT_EQ(first->name(), "First");
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedOnTheNextUse) {
    const Engine::Ref<ScoreBoard> old = ScoreBoard::Instance();
    Engine::Object::Destroy(old->gameObject());
    Step();
    ASSERT_TRUE(old.IsNull());

    // The destroyed component must not be handed out again, so this call has to build a new host
    // under the same name.
    ScoreBoard* fresh = ScoreBoard::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name(), "Virelo.ScoreBoard");
}

}  // namespace
}  // namespace Virelo
