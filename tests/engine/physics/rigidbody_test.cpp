// Rigid bodies move their objects in fixed steps, before the trigger pass of the same step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::ForceMode;
using Engine::GameObject;
using Engine::Rigidbody;

// A 0.02 s frame runs exactly one fixed step of 0.02 s.
class RigidbodyTest : public ::testing::Test {
protected:
    TestWorld tw{0.02};

    // Creates an object with a body and no collider, so nothing but the body's own motion moves
    // it.
    Rigidbody* Body(glm::vec3 position = glm::vec3(0.0f)) {
        auto* object = GameObject::Create("Body");
        object->transform()->SetPosition(position);
        return object->AddComponent<Rigidbody>();
    }
};

// The expected speeds follow from each mode: Force is 10 / 2 * 0.02 = 0.1, Acceleration leaves out
// the mass for 0.2, Impulse leaves out the time for 5, and VelocityChange uses neither, giving 10.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float velocityAfterOneStep;  // force 10 on mass 2, dt 0.02
};

// Joins the world fixture with the parameter interface, so each mode runs in its own world.
class AddForceModes : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForceModes, ChangeVelocityAtTheNextFixedStep) {
    auto* body = Body();
    body->SetMass(2.0f);
    body->AddForce({10, 0, 0}, GetParam().mode);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f)) << "nothing happens before the step";
    tw.Step();
    EXPECT_NEAR(body->velocity().x, GetParam().velocityAfterOneStep, 1e-5f);
    // The position already moves with the new speed in the same step: velocity is updated first,
    // then position.
    EXPECT_NEAR(body->transform()->position().x, GetParam().velocityAfterOneStep * 0.02f, 1e-6f);
    // A second step without another AddForce must leave the speed alone; a force that was not
    // cleared would double it.
    tw.Step();
    EXPECT_NEAR(body->velocity().x, GetParam().velocityAfterOneStep, 1e-5f) << "forces last one step";
}

INSTANTIATE_TEST_SUITE_P(Modes, AddForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, VelocityGravityDragAndKinematicBodies) {
    auto* coasting = Body();
    coasting->SetVelocity({1, 0, 2});
    auto* falling = Body();
    falling->SetUseGravity(true);
    auto* dragged = Body();
    dragged->SetVelocity({1, 0, 0});
    dragged->SetDrag(1.0f);
    auto* kinematic = Body();
    kinematic->SetIsKinematic(true);
    kinematic->SetVelocity({5, 0, 0});
    kinematic->AddForce({100, 0, 0}, ForceMode::VelocityChange);

    // The bodies share one world and have no colliders, so they cannot disturb each other.
    tw.Step(50);  // one second
    const glm::vec3 moved = coasting->transform()->position();
    EXPECT_NEAR(moved.x, 1.0f, 1e-4f);
    EXPECT_NEAR(moved.z, 2.0f, 1e-4f);
    // Semi-implicit Euler: v_n = -g n dt, y = -g dt^2 (1 + ... + 50).
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
    // 0.0004 is dt squared and 1275 is 1 + ... + 50, giving about -5.003. The exact curve would
    // give -4.905, so the tolerance tells the two apart.
    EXPECT_NEAR(falling->transform()->position().y, -9.81f * 0.0004f * 1275.0f, 1e-3f);
    // Each step keeps 1 - 1.0 * 0.02 = 0.98 of the speed, about 0.364 after 50 steps. Exponential
    // decay would give 0.368 and fail.
    EXPECT_NEAR(dragged->velocity().x, std::pow(0.98f, 50.0f), 1e-4f);
    // A kinematic body is not moved by its velocity, and the force does not change it either: the
    // value set earlier reads back as it was.
    EXPECT_EQ(kinematic->transform()->position(), glm::vec3(0.0f));
    EXPECT_EQ(kinematic->velocity(), glm::vec3(5, 0, 0));
}

TEST_F(RigidbodyTest, BadMassIsRefused) {
    auto* body = Body();
    // A force is divided by the mass, so zero and negative values are refused, each with a
    // warning, and the initial mass of 1 stays.
    body->SetMass(0.0f);
    body->SetMass(-3.0f);
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
    EXPECT_EQ(tw.log().Count(Engine::LogLevel::Warning), 2u);
}

// Records the fixed step of every enter callback, so a test can check both when it came and that
// it did not repeat.
class EnterCounter : public Engine::Component {
    ENGINE_COMPONENT(EnterCounter, "EngineTest.EnterCounter")
public:
    std::vector<int64_t> enteredAtStep;
    void OnTriggerEnter(Engine::Collider*) override {
        enteredAtStep.push_back(Engine::World::Current().time().fixedSteps);
    }
};

TEST_F(RigidbodyTest, ABodyFlyingIntoATriggerEntersInTheStepItArrives) {
    auto* gate = GameObject::Create("Gate");
    gate->transform()->SetPosition({1, 0, 0});
    gate->AddComponent<Engine::SphereCollider>(0.25f)->SetIsTrigger(true);
    auto* counter = gate->AddComponent<EnterCounter>();
    auto* debris = Body();
    debris->gameObject()->AddComponent<Engine::BoxCollider>(glm::vec3(0.5f));
    // The gate's near side is at 0.75 and the box reaches 0.25 ahead of its centre. The body is at
    // 0.4 after step 2 and at 0.6 after step 3, so it arrives in step 3.
    debris->SetVelocity({10, 0, 0});  // 0.2 m a step; overlap needs x > 0.5

    // The fourth step shows that staying inside does not enter again. If the trigger pass ran
    // before the movement, the callback would come one step late, at 4.
    tw.Step(4);
    EXPECT_THAT(counter->enteredAtStep, ::testing::ElementsAre(3));
}

}  // namespace
}  // namespace EngineTest
