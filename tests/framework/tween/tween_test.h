// Fixture for the tween runner: a test world with the runner on a kept object (capacities 300/30/0 unless
// a test makes its own), and a way to step one bucket by an exact delta.
#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/tween/tween.h"
#include "support/test_world.h"

namespace FrameworkTest {

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public EngineTest::WorldTest {
protected:
    void SetUp() override { StartRunner(300, 30, 0); }

    void StartRunner(int update, int fixedUpdate, int lateUpdate) {
        Engine::GameObject* host = Engine::GameObject::Create("Runner");
        host->AddComponent<Virelo::Tween>()->Init(update, fixedUpdate, lateUpdate);
    }
    // One pass of a bucket with the same scaled and unscaled delta.
    static void StepBucket(float delta, Virelo::UpdateMethod method = Virelo::UpdateMethod::Update) {
        Virelo::Tween::Bucket(method)->Update(delta, delta);
    }

    std::vector<std::string> journal_;
};

}  // namespace FrameworkTest
