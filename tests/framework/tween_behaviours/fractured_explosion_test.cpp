// The fractured explosion in a small scene: a solid box and its fractured twin of three pieces, two with
// rigid bodies, under one root, driven by whole world frames (the pieces' bodies move in the fixed step).
#include "framework/tween_behaviours/fractured_explosion.h"

#include <glm/glm.hpp>

#include <vector>

#include "framework/tween/tween_test.h"

namespace FrameworkTest {
namespace {

using Virelo::FracturedExplosion;

class FracturedExplosionTest : public TweenTest {
protected:
    void SetUp() override {
        // The runner has to exist before a test calls Explode, since the shrinking runs on tweens.
        TweenTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Crate");
        root->transform()->SetPosition({0, 1, 0});
        solid_ = Engine::GameObject::Create("Solid", root);
        fractured_ = Engine::GameObject::Create("Fractured", root);
        // Places are local to a root at (0, 1, 0), so the first piece stands at (1, 1, 0) in the
        // world.
        const glm::vec3 places[] = {{1, 0, 0}, {0, 0, -2}, {0, 0, 0}};  // the last sits on the blast point
        for (const glm::vec3& place : places) {
            Engine::GameObject* piece = Engine::GameObject::Create("Piece", fractured_);
            piece->transform()->SetLocalPosition(place);
            piece->transform()->SetLocalEulerAngles({0, 30, 0});
            pieces_.push_back(piece->transform());
        }
        pieces_[0]->gameObject()->AddComponent<Engine::Rigidbody>();
        pieces_[2]->gameObject()->AddComponent<Engine::Rigidbody>();
        explosion_ = root->AddComponent<FracturedExplosion>();
        explosion_->solidObject = solid_;
        explosion_->fracturedObject = fractured_;
        // Called last, once the pieces, their bodies and both objects are in place. After it the
        // solid box shows and the fractured twin is hidden.
        explosion_->Init();
    }
    // Valid for pieces 0 and 2; piece 1 was given no body.
    Engine::Rigidbody* Body(int piece) {
        return pieces_[piece]->gameObject()->GetComponent<Engine::Rigidbody>();
    }

    Engine::GameObject* solid_ = nullptr;
    Engine::GameObject* fractured_ = nullptr;
    std::vector<Engine::Transform*> pieces_;
    FracturedExplosion* explosion_ = nullptr;
};

TEST_F(FracturedExplosionTest, PiecesFlyApartShrinkAfterTheDelayAndTheCallbackRunsOnceTheyAreGone) {
    EXPECT_TRUE(solid_->activeSelf());
    EXPECT_FALSE(fractured_->activeSelf());
    int called = 0;
    // Without a point the blast starts at the root's position, (0, 1, 0), which is why piece 0
    // flies along +x.
    explosion_->Explode([&] { ++called; });
    EXPECT_FALSE(solid_->activeSelf());
    EXPECT_TRUE(fractured_->activeSelf());
    EXPECT_EQ(pieces_[0]->parent(), nullptr) << "out of its parent";
    ExpectNear(pieces_[0]->position(), {1, 1, 0});

    Step(2);  // past the first fixed step
    const glm::vec3 velocity = Body(0)->velocity();
    ASSERT_GT(glm::length(velocity), 0.0f);
    ExpectNear(glm::normalize(velocity), {1, 0, 0});
    // The offset from the blast point is zero here, and normalizing it would give NaN instead of a
    // velocity.
    ExpectNear(Body(2)->velocity(), glm::vec3(0.0f));  // no direction at the blast point itself

    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(pieces_[1]->localScale().x, 1.0f) << "waits for the scale delay";
    StepSeconds(0.5);
    // Piece 1 shrinks as well, so the scaling does not depend on having a body. Three pieces
    // shrink, but the callback runs once for all.
    for (const Engine::Transform* piece : pieces_)
        EXPECT_FLOAT_EQ(piece->localScale().x, 0.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(FracturedExplosionTest, ASecondExplosionDoesNothingAndItsCallbackNeverRuns) {
    int first = 0;
    int second = 0;
    explosion_->Explode([&] { ++first; });
    Step(2);  // past the first fixed step
    const glm::vec3 velocity = Body(0)->velocity();
    // Seen from (5, 1, 0), piece 0 lies towards -x. A second push would work against its first
    // velocity, and the dot product below turns negative once the direction flips.
    explosion_->Explode({5, 1, 0}, [&] { ++second; });
    // One second covers the delay and the shrinking, so the second callback would have had time to
    // run.
    StepSeconds(1.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_GT(glm::dot(Body(0)->velocity(), velocity), 0.0f) << "not pushed back by the second blast";
}

TEST_F(FracturedExplosionTest, RestoringMidShrinkPutsEveryPieceBackAndStopsTheShrinking) {
    int called = 0;
    explosion_->Explode([&] { ++called; });
    // This moment lies between the scale delay and the end of the shrinking; the two asserts stop
    // the test if other timings move it out of that span.
    StepSeconds(0.45);
    const float shrinking = pieces_[0]->localScale().x;
    ASSERT_GT(shrinking, 0.0f);
    ASSERT_LT(shrinking, 1.0f);

    explosion_->Restore();
    EXPECT_TRUE(solid_->activeSelf());
    EXPECT_FALSE(fractured_->activeSelf());
    EXPECT_FALSE(explosion_->exploded());
    // A shrink left running would show in this second: the scales would drop below 1 again and the
    // callback would run.
    StepSeconds(1.0);
    const glm::vec3 places[] = {{1, 0, 0}, {0, 0, -2}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces_[i]->parent(), fractured_->transform());
        ExpectNear(pieces_[i]->localPosition(), places[i]);
        ExpectNear(pieces_[i]->localEulerAngles(), {0, 30, 0}, 1e-3f);
        ExpectNear(pieces_[i]->localScale(), glm::vec3(1.0f));
    }
    // The speed from the blast has to be cleared too, or the piece would carry it into the next
    // explosion.
    ExpectNear(Body(0)->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(called, 0) << "the pending callback went with the explosion";

    // Restore also clears the exploded state, without which this call would do nothing, like the
    // second blast in the test above.
    explosion_->Explode();
    EXPECT_EQ(pieces_[0]->parent(), nullptr) << "whole again, so it can explode again";
}

}  // namespace
}  // namespace FrameworkTest
