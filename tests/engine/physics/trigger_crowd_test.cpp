// The trigger pass on a crowd: hundreds of colliders of every kind drifting about, some leaving and coming
// back each step, checked against testing every pair by hand; and the order in which one step's changes
// are told.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_overlap.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/world_shape.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::Collider;
using Engine::GameObject;

constexpr int kPlayerLayer = 8;
constexpr int kBulletLayer = 9;

// Who heard an enter (true) or an exit, naming which other collider.
using Told = std::vector<std::tuple<const GameObject*, const Collider*, bool>>;

// What one object has heard: enters minus exits, per other collider; and, when asked, each event in order.
struct Heard {
    std::map<const Collider*, int> balance;
    Told* order = nullptr;
};

class Listener : public Engine::Component {
    ENGINE_COMPONENT(Listener, "EngineTest.CrowdListener")
public:
    explicit Listener(Heard* heard) : heard_(heard) {}
    void OnTriggerEnter(Collider* other) override { Note(other, true); }
    void OnTriggerExit(Collider* other) override { Note(other, false); }

private:
    void Note(const Collider* other, bool enter) {
        heard_->balance[other] += enter ? 1 : -1;
        if (heard_->order != nullptr) heard_->order->emplace_back(gameObject(), other, enter);
    }
    Heard* heard_;
};

float Uniform(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

bool ShouldPair(const Collider* a, const Collider* b) {
    if (a->gameObject() == b->gameObject()) return false;
    if (!a->isTrigger() && !b->isTrigger()) return false;
    if (Engine::Physics::GetIgnoreLayerCollision(a->gameObject()->layer(), b->gameObject()->layer()))
        return false;
    const auto placed = [](const Collider* c) {
        return Engine::WorldShape::From(c->localShape(), Engine::Pose::Of(*c->transform()));
    };
    return Engine::ShapesOverlap(placed(a), placed(b));
}

class TriggerCrowdTest : public ::testing::Test {
protected:
    // Outlive the world, whose teardown still reports exits.
    std::map<const GameObject*, Heard> heard;
    Told order;
    TestWorld tw{0.02};
    std::mt19937 random{7};
    std::vector<GameObject*> objects;
    std::vector<Collider*> colliders;

    GameObject* Spawn(int index, const glm::vec3& position) {
        auto* object = GameObject::Create("Crowd");
        object->transform()->SetPosition(position);
        object->AddComponent<Listener>(&heard[object]);
        Collider* collider = nullptr;
        switch (index % 5) {
            case 0:
                collider = object->AddComponent<Engine::BoxCollider>(glm::vec3(1.0f, 1.0f, 1.5f));
                break;
            case 1:
                collider = object->AddComponent<Engine::SphereCollider>(0.6f);
                break;
            case 2:
                collider = object->AddComponent<Engine::CapsuleCollider>(0.3f, 1.6f, index % 3);
                break;
            case 3:
                object->transform()->SetLocalEulerAngles({0.0f, Uniform(random, 0.0f, 90.0f), 0.0f});
                collider = object->AddComponent<Engine::BoxCollider>(glm::vec3(0.8f));
                break;
            default:
                // A box off centre, on a scaled object, plus a second collider on the same object.
                object->transform()->SetLocalScale({1.5f, 1.0f, 0.5f});
                collider =
                    object->AddComponent<Engine::BoxCollider>(glm::vec3(1.0f), glm::vec3(0.2f, 0.0f, 0.4f));
                colliders.push_back(object->AddComponent<Engine::SphereCollider>(0.4f));
                break;
        }
        collider->SetIsTrigger(index % 3 != 1);
        if (index % 7 == 0) object->SetLayer(kPlayerLayer);
        if (index % 7 == 1) object->SetLayer(kBulletLayer);
        objects.push_back(object);
        colliders.push_back(collider);
        return object;
    }

    // Every registered collider's contacts are the pairs that testing each pair by hand finds, and what each
    // object has heard adds up to the contacts of its colliders.
    void ExpectAgreement(int step) {
        size_t pairs = 0;
        std::map<const GameObject*, std::map<const Collider*, int>> expected;
        for (const Collider* a : colliders) {
            if (!a->isRegistered()) continue;
            std::set<const Collider*> wanted;
            for (const Collider* b : colliders) {
                if (b != a && b->isRegistered() && ShouldPair(a, b)) wanted.insert(b);
            }
            const auto found = tw.world().System<Engine::PhysicsWorld>().ContactsOf(a);
            const std::set<const Collider*> got(found.begin(), found.end());
            EXPECT_EQ(got.size(), found.size()) << "a partner listed twice at step " << step;
            EXPECT_EQ(got, wanted) << "at step " << step;
            pairs += wanted.size();
            for (const Collider* b : wanted)
                ++expected[a->gameObject()][b];
        }
        EXPECT_EQ(tw.world().System<Engine::PhysicsWorld>().ContactPairCount(), pairs / 2)
            << "at step " << step;
        for (const GameObject* object : objects) {
            std::map<const Collider*, int> balance;
            for (const auto& [other, count] : heard[object].balance) {
                // A partner that left the world has told its exit; one still registered must match.
                if (count != 0) balance[other] = count;
            }
            EXPECT_EQ(balance, expected[object]) << "at step " << step;
        }
    }
};

TEST_F(TriggerCrowdTest, ContactsMatchEveryPairTestedByHandWhileTheCrowdMovesLeavesAndReturns) {
    Engine::Physics::IgnoreLayerCollision(kPlayerLayer, kBulletLayer);
    // First spread along x, then gathered along z: the broadphase has to change its axis on the way.
    for (int i = 0; i < 300; ++i)
        Spawn(i, {Uniform(random, 0.0f, 60.0f), Uniform(random, 0.0f, 3.0f), Uniform(random, 0.0f, 3.0f)});
    // A child of a rotated parent: its shape is placed through the hierarchy.
    auto* parent = objects[3];
    auto* child = GameObject::Create("Child");
    child->AddComponent<Listener>(&heard[child]);
    colliders.push_back(child->AddComponent<Engine::BoxCollider>(glm::vec3(0.5f)));
    colliders.back()->SetIsTrigger(true);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    objects.push_back(child);

    for (int step = 0; step < 120; ++step) {
        const bool gather = step == 60;
        for (GameObject* object : objects) {
            if (object->transform()->parent() != nullptr) continue;
            glm::vec3 position = object->transform()->position();
            if (gather) {
                position = {position.z, position.y, position.x};
            } else {
                position += glm::vec3(Uniform(random, -0.3f, 0.3f), 0.0f, Uniform(random, -0.3f, 0.3f));
            }
            object->transform()->SetPosition(position);
        }
        // A few colliders leave and a few come back, more than a handful at once now and then.
        const int toggles = step % 20 == 10 ? 50 : 4;
        for (int k = 0; k < toggles; ++k) {
            Collider* collider = colliders[random() % colliders.size()];
            collider->SetEnabled(!collider->enabled());
        }
        tw.Step();
        ExpectAgreement(step);
        if (HasFailure()) return;
    }
}

// A box whose transform stops being finite, in the middle of a dense row, pairs with nothing until it is
// finite again, and the boxes around it keep every contact they have with each other meanwhile.
TEST_F(TriggerCrowdTest, ABoxWithANonFinitePositionDropsOutOfADenseRowAndComesBack) {
    // Unit boxes an eighth of a metre apart: each overlaps the seven on either side (eight apart only
    // touch). Exact binary fractions, so no pair sits on the edge by rounding.
    constexpr int kRow = 60;
    constexpr int kBroken = 30;
    for (int i = 0; i < kRow; ++i) {
        auto* object = GameObject::Create("Row");
        object->transform()->SetPosition({0.0f, 0.0f, 0.125f * static_cast<float>(i)});
        object->AddComponent<Listener>(&heard[object]);
        colliders.push_back(object->AddComponent<Engine::BoxCollider>());
        colliders.back()->SetIsTrigger(true);
        objects.push_back(object);
    }
    const auto partners = [&](int i) {
        const auto found =
            tw.world().System<Engine::PhysicsWorld>().ContactsOf(colliders[static_cast<size_t>(i)]);
        return std::set<const Collider*>(found.begin(), found.end());
    };
    const auto expected = [&](int i, bool brokenOut) {
        std::set<const Collider*> near;
        if (brokenOut && i == kBroken) return near;
        for (int j = std::max(0, i - 7); j <= std::min(kRow - 1, i + 7); ++j) {
            if (j != i && !(brokenOut && j == kBroken)) near.insert(colliders[static_cast<size_t>(j)]);
        }
        return near;
    };
    const auto expectRow = [&](bool brokenOut, float value) {
        for (int i = 0; i < kRow; ++i)
            EXPECT_EQ(partners(i), expected(i, brokenOut)) << "box " << i << " with " << value;
    };
    tw.Step();
    expectRow(false, 0.0f);

    const float broken[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (const float value : broken) {
        const glm::vec3 home = objects[kBroken]->transform()->position();
        objects[kBroken]->transform()->SetPosition(glm::vec3(value));
        tw.Step();
        expectRow(true, value);
        objects[kBroken]->transform()->SetPosition(home);
        tw.Step();
        expectRow(false, value);
    }
}

// One collider per object, created in order and never leaving: each step's exits come first, then its
// enters, each list by the pair's earlier collider and then its later one, the earlier side told first.
TEST_F(TriggerCrowdTest, EachStepTellsExitsThenEntersInRegistrationOrder) {
    std::map<const GameObject*, int> indexOfObject;
    std::map<const Collider*, int> indexOfCollider;
    for (int i = 0; i < 200; ++i) {
        auto* object = GameObject::Create("Crowd");
        object->transform()->SetPosition({Uniform(random, 0.0f, 6.0f), 0.0f, Uniform(random, 0.0f, 40.0f)});
        heard[object].order = &order;
        object->AddComponent<Listener>(&heard[object]);
        auto* collider = object->AddComponent<Engine::BoxCollider>();
        collider->SetIsTrigger(true);
        objects.push_back(object);
        indexOfObject[object] = i;
        indexOfCollider[collider] = i;
    }
    size_t told = 0;
    for (int step = 0; step < 40; ++step) {
        for (GameObject* object : objects) {
            object->transform()->SetPosition(
                object->transform()->position() +
                glm::vec3(Uniform(random, -0.2f, 0.2f), 0.0f, Uniform(random, -0.2f, 0.2f)));
        }
        order.clear();
        tw.Step();
        ASSERT_EQ(order.size() % 2, 0u);
        std::tuple<bool, int, int> previous{false, -1, -1};  // exits (false) sort before enters (true)
        for (size_t k = 0; k < order.size(); k += 2) {
            const auto& [firstObject, firstOther, firstEnter] = order[k];
            const auto& [secondObject, secondOther, secondEnter] = order[k + 1];
            const int low = indexOfObject.at(firstObject);
            const int high = indexOfObject.at(secondObject);
            EXPECT_EQ(indexOfCollider.at(firstOther), high);
            EXPECT_EQ(indexOfCollider.at(secondOther), low);
            EXPECT_EQ(firstEnter, secondEnter);
            EXPECT_LT(low, high) << "the earlier collider is told first";
            const std::tuple<bool, int, int> current{firstEnter, low, high};
            EXPECT_LT(previous, current) << "at step " << step << ", event " << k / 2;
            previous = current;
        }
        told += order.size();
        if (HasFailure()) return;
    }
    EXPECT_GT(told, 200u) << "the crowd should have met and parted often";
}

}  // namespace
}  // namespace EngineTest
