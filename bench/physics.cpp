// The trigger pass at level scale: 2,000 unit trigger boxes on one layer, scattered over a 10 m x 200 m
// strip (x in [0, 10], z in [0, 200], y = 0), each moving 0.1 m per step on its own heading and bouncing off
// the strip's edges. At that density unit boxes overlap in about 3,800 pairs at any time (two boxes overlap
// when |dx| < 1 and |dz| < 1). Each box carries a component that counts its enters and exits, so the
// benchmark counts the pairs itself and the delivery of every event is part of the timed step.
//
// Timed per iteration: moving the 2,000 transforms and one PhysicsWorld::Step (shapes, broadphase, exact
// tests, contact merge, event delivery). Heap allocations inside the timed loop are counted through the
// global operator new; the steady state should show none.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <memory>
#include <random>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kBoxes = 2000;
constexpr float kWidth = 10.0f;
constexpr float kLength = 200.0f;
constexpr float kStepDistance = 0.1f;

struct Tally {
    int64_t enters = 0;
    int64_t exits = 0;
};

class PairCounter : public Engine::Component {
    ENGINE_COMPONENT(PairCounter, "Bench.PairCounter")
public:
    explicit PairCounter(Tally* tally) : tally_(tally) {}
    void OnTriggerEnter(Engine::Collider*) override { ++tally_->enters; }
    void OnTriggerExit(Engine::Collider*) override { ++tally_->exits; }

private:
    Tally* tally_;
};

float Uniform(std::mt19937& random, float low, float high) {
    return low + (high - low) * static_cast<float>(random() >> 8) / static_cast<float>(1u << 24);
}

// Reflects a coordinate that left [0, limit] back inside, turning the heading around.
void Bounce(float& position, float& heading, float limit) {
    if (position < 0.0f) {
        position = -position;
        heading = -heading;
    } else if (position > limit) {
        position = 2.0f * limit - position;
        heading = -heading;
    }
}

class Strip {
public:
    explicit Strip(Tally* tally) {
        std::mt19937 random(2024);
        for (int i = 0; i < kBoxes; ++i) {
            auto* object = Engine::GameObject::Create("Box");
            object->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
            object->AddComponent<PairCounter>(tally);
            const glm::vec3 position(Uniform(random, 0, kWidth), 0.0f, Uniform(random, 0, kLength));
            const float angle = Uniform(random, 0.0f, 6.2831853f);
            object->transform()->SetLocalPosition(position);
            transforms_.push_back(object->transform());
            positions_.push_back(position);
            headings_.emplace_back(std::cos(angle) * kStepDistance, 0.0f, std::sin(angle) * kStepDistance);
        }
    }

    void Move() {
        for (size_t i = 0; i < transforms_.size(); ++i) {
            glm::vec3& p = positions_[i];
            glm::vec3& h = headings_[i];
            p += h;
            Bounce(p.x, h.x, kWidth);
            Bounce(p.z, h.z, kLength);
            transforms_[i]->SetLocalPosition(p);
        }
    }

private:
    std::vector<Engine::Transform*> transforms_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> headings_;
};

void BM_TriggerStep(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::World world(std::make_unique<Engine::ManualClock>(0.02));
    Engine::PhysicsWorld& physics = world.System<Engine::PhysicsWorld>();
    Tally tally;
    Strip strip(&tally);
    // Warm-up: the first step reports every pair at once, and the arrays reach their working sizes.
    for (int i = 0; i < 500; ++i) {
        strip.Move();
        physics.Step();
    }

    const Tally before = tally;
    const long long allocationsBefore = BenchAllocations::count.load();
    for (auto _ : state) {
        strip.Move();
        physics.Step();
    }
    const long long allocated = BenchAllocations::count.load() - allocationsBefore;

    const auto steps = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kBoxes);
    // Each event reaches both sides, so a pair is two enters.
    state.counters["pairs"] = static_cast<double>(tally.enters - tally.exits) / 2.0;
    state.counters["engine_pairs"] = static_cast<double>(physics.ContactPairCount());
    state.counters["events/step"] =
        static_cast<double>((tally.enters - before.enters) + (tally.exits - before.exits)) / 2.0 / steps;
    state.counters["allocs/step"] = static_cast<double>(allocated) / steps;
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

}  // namespace
