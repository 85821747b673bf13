// The trigger pass at level scale: N unit trigger boxes on one layer (N = 500, 2,000 and 8,000, the
// benchmark's argument), scattered over a strip 10 m wide (x in [0, 10], y = 0), each moving 0.1 m per step
// on its own heading and bouncing off the strip's edges. Two layouts: at constant density the strip is
// N / 10 m long (200 m for 2,000 boxes, where unit boxes overlap in about 3,800 pairs at any time; two
// boxes overlap when |dx| < 1 and |dz| < 1), so the pairs grow with N; on the fixed strip it is 200 m long
// whatever N is, so the pairs grow with N squared. Each box carries a component that counts its enters
// and exits, so the benchmark counts the pairs itself and the delivery of every event is part of the
// timed step.
//
// Timed per iteration: moving the N transforms and one PhysicsWorld::Step (shapes, broadphase, exact
// tests, contact merge, event delivery); reported per box per step. Heap allocations inside the timed
// loop are counted through the global operator new; the steady state should show none. The bare
// reference (BarePairs) moves the same boxes and finds the same pairs from plain arrays.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "bare_reference.h"

#include <algorithm>
#include <cmath>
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

constexpr float kWidth = 10.0f;
constexpr float kFixedLength = 200.0f;
constexpr float kStepDistance = 0.1f;

enum class Layout { ConstantDensity, FixedStrip };

float StripLength(Layout layout, int boxes) {
    return layout == Layout::FixedStrip ? kFixedLength : static_cast<float>(boxes) / 10.0f;
}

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

// The boxes' positions and headings, moved one step at a time.
struct Motion {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> headings;
    float length = kFixedLength;

    void Move() {
        for (size_t i = 0; i < positions.size(); ++i) {
            glm::vec3& p = positions[i];
            glm::vec3& h = headings[i];
            p += h;
            Bounce(p.x, h.x, kWidth);
            Bounce(p.z, h.z, length);
        }
    }
};

class Strip {
public:
    Strip(Tally* tally, int boxes, float length) {
        motion_.length = length;
        std::mt19937 random(2024);
        for (int i = 0; i < boxes; ++i) {
            auto* object = Engine::GameObject::Create("Box");
            object->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
            object->AddComponent<PairCounter>(tally);
            const glm::vec3 position(Uniform(random, 0, kWidth), 0.0f, Uniform(random, 0, length));
            const float angle = Uniform(random, 0.0f, 6.2831853f);
            object->transform()->SetLocalPosition(position);
            transforms_.push_back(object->transform());
            motion_.positions.push_back(position);
            motion_.headings.emplace_back(std::cos(angle) * kStepDistance, 0.0f,
                                          std::sin(angle) * kStepDistance);
        }
    }

    void Move() {
        motion_.Move();
        for (size_t i = 0; i < transforms_.size(); ++i)
            transforms_[i]->SetLocalPosition(motion_.positions[i]);
    }

    const Motion& motion() const { return motion_; }

private:
    std::vector<Engine::Transform*> transforms_;
    Motion motion_;
};

// The least a trigger step could cost, over a copy of the boxes' motion: moving them, and finding the
// overlapping pairs (unit boxes overlap when their centres are less than 1 apart on every axis) by a sweep
// along the strip over contiguous arrays kept in sorted order. No events are told apart: the merge with the
// last step's pairs and their delivery are the engine's own cost.
class BarePairs {
public:
    explicit BarePairs(const Motion& motion) : motion_(motion) {
        const size_t count = motion_.positions.size();
        ids_.resize(count);
        for (uint32_t i = 0; i < count; ++i)
            ids_[i] = i;
        x_.resize(count);
        y_.resize(count);
        z_.resize(count);
        Step();
    }

    void Step() {
        motion_.Move();
        const size_t count = ids_.size();
        for (size_t k = 0; k < count; ++k) {
            const glm::vec3& p = motion_.positions[ids_[k]];
            x_[k] = p.x;
            y_[k] = p.y;
            z_[k] = p.z;
        }
        // Insertion sort along the strip, last step's order kept: boxes move little between steps.
        for (size_t i = 1; i < count; ++i) {
            const float x = x_[i], y = y_[i], z = z_[i];
            const uint32_t id = ids_[i];
            size_t j = i;
            for (; j > 0 && z_[j - 1] > z; --j) {
                x_[j] = x_[j - 1];
                y_[j] = y_[j - 1];
                z_[j] = z_[j - 1];
                ids_[j] = ids_[j - 1];
            }
            x_[j] = x;
            y_[j] = y;
            z_[j] = z;
            ids_[j] = id;
        }
        // The window of boxes ahead that are less than 1 along the strip only grows its end as i moves on,
        // so the inner loop has a known length and no exit to predict.
        pairs_ = 0;
        size_t end = 0;
        for (size_t i = 0; i < count; ++i) {
            while (end < count && z_[end] - z_[i] < 1.0f)
                ++end;
            const float x = x_[i], y = y_[i];
            uint32_t found = 0;
            for (size_t j = i + 1; j < end; ++j)
                found += static_cast<uint32_t>(std::abs(x - x_[j]) < 1.0f) &
                         static_cast<uint32_t>(std::abs(y - y_[j]) < 1.0f);
            pairs_ += found;
        }
    }

    size_t pairs() const { return pairs_; }

private:
    Motion motion_;
    std::vector<uint32_t> ids_;
    std::vector<float> x_;
    std::vector<float> y_;
    std::vector<float> z_;
    size_t pairs_ = 0;
};

void BM_TriggerStep(benchmark::State& state, Layout layout) {
    Engine::Debug::SetConsoleEnabled(false);
    const auto boxes = static_cast<int>(state.range(0));
    Engine::World world(std::make_unique<Engine::ManualClock>(0.02));
    Engine::PhysicsWorld& physics = world.System<Engine::PhysicsWorld>();
    Tally tally;
    Strip strip(&tally, boxes, StripLength(layout, boxes));
    // Warm-up: the first step reports every pair at once, and the arrays reach their working sizes.
    for (int i = 0; i < 500; ++i) {
        strip.Move();
        physics.Step();
    }

    const Tally before = tally;
    const long long allocationsBefore = BenchAllocations::count.load();
    const double seconds = BenchReference::MeasuredSeconds(state, [&] {
        strip.Move();
        physics.Step();
    });
    const long long allocated = BenchAllocations::count.load() - allocationsBefore;
    if (state.iterations() == 0) return;

    const auto steps = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * boxes);
    // Each event reaches both sides, so a pair is two enters.
    state.counters["pairs"] = static_cast<double>(tally.enters - tally.exits) / 2.0;
    state.counters["engine_pairs"] = static_cast<double>(physics.ContactPairCount());
    state.counters["events/step"] =
        static_cast<double>((tally.enters - before.enters) + (tally.exits - before.exits)) / 2.0 / steps;
    state.counters["allocs/step"] = static_cast<double>(allocated) / steps;

    BarePairs bare(strip.motion());
    state.counters["bare_pairs"] = static_cast<double>(bare.pairs());
    BenchReference::Report(state, "seconds_per_box", seconds, boxes, [&] {
        bare.Step();
        benchmark::DoNotOptimize(bare.pairs());
    });
}
BENCHMARK_CAPTURE(BM_TriggerStep, constant_density, Layout::ConstantDensity)
    ->ArgName("boxes")
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TriggerStep, fixed_strip, Layout::FixedStrip)
    ->ArgName("boxes")
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
