// Layer content: the shipped file, the helpers that read it, and the errors a bad file produces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::LayerMask;
using Engine::Physics;
using Engine::PhysicsSettings;

// Each test gets a fresh world from the fixture, so layer names and ignored pairs set in one do
// not leak into the next.
class PhysicsSettingsTest : public WorldTest {};

TEST_F(PhysicsSettingsTest, ShippedFileNamesTheGameLayersAndIgnoresItsPairs) {
    std::ifstream file(std::string(KESTRUN_ASSETS_DIR) + "/physics.json");
    ASSERT_TRUE(file.is_open());
    // Parsing only builds the settings. Apply installs them in the world, which LayerMask and
    // Physics then read, so it has to come before the lookups below.
    tw().world().System<Engine::PhysicsWorld>().Apply(PhysicsSettings::FromJson(nlohmann::json::parse(file)));

    const std::vector<std::pair<const char*, int>> layers = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
        {"UI", 5},      {"Player", 8},        {"Obstacle", 9},       {"Bullet", 10},
        {"Enemy", 11},  {"Pickup", 12},       {"Finish", 13}};
    // Looks each layer up both ways, since a name that resolves could still be missing from the
    // reverse lookup.
    for (const auto& [name, index] : layers) {
        EXPECT_EQ(LayerMask::NameToLayer(name), index) << name;
        EXPECT_EQ(LayerMask::LayerToName(index), name);
    }
    // An unknown name gives -1, which must not be used as a shift count when building a mask.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Layer 3 is valid but has no name, while 32 is out of range; both give an empty string.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // The unknown name is skipped with a warning and the rest still count, giving 256 + 2048 =
    // 2304.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Enemy", "Nope"}), (1u << 8) | (1u << 11));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "No layer is named \"Nope\""));

    // A layer can be set to ignore itself.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 12));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 10));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 12)) << "the matrix is symmetric";
    // Enemy bullets hit the squad, and bullets of the two sides meet each other.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 10));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 11));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 13));
}

TEST_F(PhysicsSettingsTest, ApplyReplacesTheMatrixAndBadLayersAreRefused) {
    Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    // Defaults do not ignore 3 and 7, so the pair set by hand is gone: Apply replaces the matrix
    // and does not merge into it.
    tw().world().System<Engine::PhysicsWorld>().Apply(PhysicsSettings::Defaults());
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    // The last valid layer is 31. The call logs an error and does not throw.
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "IgnoreLayerCollision(3, 32): layers are 0..31"));
}

// One rejected document with the full error text expected for it. The message starts with the path
// of the offending value, where array positions count from 0.
struct BadSettings {
    const char* json;
    const char* message;
};

class InvalidSettings : public ::testing::TestWithParam<BadSettings> {};

TEST_P(InvalidSettings, ThrowWithTheJsonPath) {
    // Parsed outside the try block: the documents are valid JSON, and only their content should be
    // refused.
    const auto json = nlohmann::json::parse(GetParam().json);
    try {
        PhysicsSettings::FromJson(json);
        // Reached only when FromJson returns normally; without it, an accepted document would pass
        // the test silently.
        FAIL() << "accepted " << GetParam().json;
    } catch (const std::runtime_error& error) {
        // Compares the whole message, so rewording an error or changing its path means updating
        // the table.
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Joins adjacent string literals into the start of a document. It closes the layers array but
// leaves the outer object open, so each use has to add the closing brace, with or without more
// keys before it. With no arguments the array is empty.
#define LAYERS(...) R"({"layers": [)" __VA_ARGS__ "]"
// In the collision cases a pair may mix numbers and names, and the [A, A] pair is accepted, so the
// error points at the second pair, /ignoredCollisions/1/0. A misspelt key such as ignoredCollision
// is an error too, so a typo cannot drop a setting unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Documents, InvalidSettings,
    ::testing::Values(
        BadSettings{"[]", "/: expected an object"}, BadSettings{"{}", "/layers: missing"},
        BadSettings{R"({"layers": {}})", "/layers: expected an array"},
        BadSettings{LAYERS(R"({"index": 0, "name": "A"}, {"index": 1, "name": "B"}, {"index": 2, "name": "C"},
                           {"index": 32, "name": "D"})") "}",
                    "/layers/3/index: expected 0..31"},
        BadSettings{LAYERS(R"({"index": -1, "name": "A"})") "}", "/layers/0/index: expected 0..31"},
        BadSettings{LAYERS(R"({"index": "9", "name": "A"})") "}", "/layers/0/index: expected 0..31"},
        BadSettings{LAYERS(R"({"index": 1.5, "name": "A"})") "}", "/layers/0/index: expected 0..31"},
        BadSettings{LAYERS(R"({"name": "A"})") "}", "/layers/0/index: expected 0..31"},
        BadSettings{LAYERS(R"({"index": 1, "name": ""})") "}", "/layers/0/name: expected a non-empty string"},
        BadSettings{LAYERS(R"({"index": 1, "name": "A"}, {"index": 2, "name": "A"})") "}",
                    "/layers/1/name: duplicate layer name \"A\""},
        BadSettings{LAYERS(R"({"index": 8, "name": "A"}, {"index": 8, "name": "B"})") "}",
                    "/layers/1/index: layer 8 is already named \"A\""},
        BadSettings{LAYERS(R"({"index": 8, "name": "A", "colour": 3})") "}", "/layers/0/colour: unknown key"},
        BadSettings{LAYERS(R"({"index": 8, "name": "A"})") R"(, "ignoredCollisions": [[8, 40]]})",
                    "/ignoredCollisions/0/1: expected 0..31 or a layer name"},
        BadSettings{
            LAYERS(R"({"index": 8, "name": "A"})") R"(, "ignoredCollisions": [["A", "A"], ["Ghost", 8]]})",
            "/ignoredCollisions/1/0: unknown layer \"Ghost\""},
        BadSettings{LAYERS() R"(, "ignoredCollisions": [[8]]})",
                    "/ignoredCollisions/0: expected a pair of layers"},
        BadSettings{LAYERS() R"(, "ignoredCollision": []})", "/ignoredCollision: unknown key"},
        BadSettings{LAYERS() R"(, "gravity": [0, "down", 0]})", "/gravity/1: expected a finite number"},
        BadSettings{LAYERS() R"(, "gravity": [0, -9.81]})", "/gravity: expected [x, y, z]"}));
#undef LAYERS

}  // namespace
}  // namespace EngineTest
