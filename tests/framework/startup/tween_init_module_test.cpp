// The runner's start-up module: the authored capacities and custom easings.
#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/core/game_object.h"
#include "framework/startup/initializer.h"
#include "framework/startup/tween_init_module.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Virelo::Tween;
using Virelo::TweenInitModule;
using Virelo::UpdateMethod;

using TweenInitModuleTest = EngineTest::WorldTest;

// Each list size below comes straight from the record: 12 update slots, 3 fixed-update slots, and
// no late-update key at all, which must leave that bucket without slots.
TEST_F(TweenInitModuleTest, PutsTheRunnerOnTheStartUpObjectWithTheAuthoredCapacitiesAndEasings) {
    const nlohmann::json record = nlohmann::json::parse(R"({"type": "TweenInitModule",
        "tweensUpdateCount": 12, "tweensFixedUpdateCount": 3,
        "customEasingFunctions": [{"name": "Snap", "keys": [[0, 0, 0, 0], [1, 1, 0, 0]]}]})");
    const auto module = TweenInitModule::FromContent(Engine::ContentReader(record, "init_settings.json"));
    Engine::GameObject* host = Engine::GameObject::Create("Initializer");
    // Init() puts the runner on the object registered here, so this call has to come before it.
    Virelo::Initializer::SetInitializerObject(host);
    module->Init();

    ASSERT_NE(host->GetComponent<Tween>(), nullptr);
    EXPECT_TRUE(host->keptAcrossLoads());
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->slots().size(), 12u);
    EXPECT_EQ(Tween::Bucket(UpdateMethod::FixedUpdate)->slots().size(), 3u);
    EXPECT_EQ(Tween::Bucket(UpdateMethod::LateUpdate)->slots().size(), 0u) << "0 unless authored";
    const auto snap = Virelo::Ease::GetCustomEasing("Snap");
    ASSERT_NE(snap, nullptr);
    // The curve runs from (0, 0) to (1, 1) with flat tangents, so a cubic Hermite gives 3 x 0.25 -
    // 2 x 0.125 = 0.5 at the middle.
    EXPECT_NEAR(snap->Interpolate(0.5f), 0.5f, 1e-5f);
}

TEST_F(TweenInitModuleTest, BadRecordsNameTheirPlace) {
    // One broken rule per record: a negative capacity, a curve with no keys, and a key of two
    // numbers where the valid record above has four.
    const char* bad[] = {
        R"({"tweensUpdateCount": -1})",
        R"({"customEasingFunctions": [{"name": "Empty", "keys": []}]})",
        R"({"customEasingFunctions": [{"name": "Short", "keys": [[0, 0]]}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        const nlohmann::json record = nlohmann::json::parse(text);
        // The error must come from reading the record, before Init() has touched the runner.
        EXPECT_THROW(TweenInitModule::FromContent(Engine::ContentReader(record, "init_settings.json")),
                     Engine::ContentError);
    }
}

}  // namespace
}  // namespace FrameworkTest
