/*
 * Applies the physics content to a test world, once from the shipped assets to check layer names,
 * once from a bad file to check the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/physics_content.h"
#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/physics/layer_mask.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

class PhysicsContentTest : public EngineTest::WorldTest {
protected:
    // The root is static state that outlives a test, so it is put back even after a failed one.
    void TearDown() override { Engine::ContentLibrary::SetRoot(KESTRUN_ASSETS_DIR); }
};

TEST_F(PhysicsContentTest, TheShippedFileNamesTheLayers) {
    ApplyPhysicsContent(tw().world());
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Obstacle"), 9);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Finish"), 13);
}

TEST_F(PhysicsContentTest, ABadFileStopsWithItsNameAndTheJsonPath) {
    const std::filesystem::path root = tw().platform().dataFolder / "assets";
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before it is read.
    std::ofstream(root / "physics.json") << R"({"layers": [{"index": 40, "name": "Far"}]})";
    Engine::ContentLibrary::SetRoot(root.string());
    try {
        ApplyPhysicsContent(tw().world());
        FAIL() << "a layer index of 40 was accepted";
    } catch (const Engine::ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("physics.json"), std::string::npos) << message;
        // The path counts from zero: the first entry of layers is /layers/0.
        EXPECT_NE(message.find("/layers/0/index"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace Virelo
