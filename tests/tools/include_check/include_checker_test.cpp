/*
 * Runs the include checker over small source trees and compares its exit code and report. Each
 * test writes its files below Root(), then calls Run in one of two modes: Layers looks for
 * includes that point to a higher layer, ModuleCycles for modules of one layer that include each
 * other. Exit code 0 means no fault, 1 means faults found, and 2 that the folder could not be
 * read. Expected report lines are built with Line, so paths match the temporary folder.
 */
#include "include_check/include_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/temporary_folder.h"
#include "include_check/include_graph.h"
#include "include_check/module_cycles.h"

namespace IncludeCheck {
namespace {

// A small src/ tree written into a temporary folder, one file at a time.
class IncludeCheckerTest : public testing::Test {
protected:
    // The parent folders are made first, because an output stream does not create them. The stream
    // is a temporary, closed at the end of its statement, so the text is on disk before the
    // checker reads it.
    void Write(const std::string& file, const std::string& text) {
        const std::filesystem::path path = Root() / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::filesystem::path Root() const { return folder.Path() / "src"; }

    // The report is attached to a failed exit code and also returned, so a test can go on to
    // search it.
    std::string Run(CheckMode mode, int expectedExit) {
        std::ostringstream out;
        EXPECT_EQ(IncludeChecker::Run(Root(), mode, out), expectedExit) << out.str();
        return out.str();
    }

    // Builds the start of a report line, path:line: text, with forward slashes on every platform.
    std::string Line(const std::string& file, int line, const std::string& rest) const {
        return (Root() / file).generic_string() + ":" + std::to_string(line) + ": " + rest;
    }

    // The test framework makes a new fixture for each test, so no files are left over from another
    // one.
    Engine::TemporaryFolder folder{"kestrun-include-check-"};
};

TEST_F(IncludeCheckerTest, APlantedUpwardIncludeFailsWithItsFileAndLine) {
    Write("engine/core/world.h", "#pragma once\n\n#include \"engine/time/clock.h\"\n");
    Write("engine/time/clock.h", "#pragma once\n");
    Write("gameplay/squad/squad.cpp",
          "#include \"engine/core/world.h\"\n#include \"framework/pool/pool.h\"\n"
          "// #include \"screens/pages/menu.h\"\n#include \"screens/pages/menu.h\"\n");
    Write("screens/pages/menu.h", "#include \"app/game_scene.h\"\n");
    // App lies above gameplay, so this include goes down and adds nothing to the count, although
    // the three files now form a loop of layers.
    Write("app/game_scene.h", "#include \"gameplay/squad/squad.h\"\n");
    // Written beside the file rather than from src/, as the compiler also finds it.
    Write("framework/pool/pool.h", "#pragma once\n#include \"../../account/session.h\"\n");
    Write("account/session.h", "#pragma once\n");

    const std::string out = Run(CheckMode::Layers, 1);
    EXPECT_NE(out.find(Line("gameplay/squad/squad.cpp", 4,
                            "includes 'screens/pages/menu.h' from the higher layer 'screens'\n")),
              std::string::npos)
        << out;
    EXPECT_NE(
        out.find(Line("screens/pages/menu.h", 1, "includes 'app/game_scene.h' from the higher layer 'app'")),
        std::string::npos)
        << out;
    EXPECT_NE(out.find(Line("framework/pool/pool.h", 2,
                            "includes '../../account/session.h' from the higher layer 'account'")),
              std::string::npos)
        << out;
    // The downward and same-layer includes, and the commented-out one, are not faults.
    EXPECT_EQ(out.find("squad.cpp:1:"), std::string::npos) << out;
    EXPECT_EQ(out.find("squad.cpp:3:"), std::string::npos) << out;
    EXPECT_EQ(out.find("world.h"), std::string::npos) << out;
    // The three are gameplay to screens, screens to app, and framework to account, the last one
    // found by resolving its relative path.
    EXPECT_NE(out.find("3 include(s) point up a layer"), std::string::npos) << out;
}

// Also covers what the check must pass over: a system header, a quoted header that belongs to no
// layer, and a text file that merely contains an include line.
TEST_F(IncludeCheckerTest, IncludesThatOnlyGoDownPass) {
    Write("app/main.cpp",
          "#include \"app/game_app.h\"\n#include \"screens/pages/menu.h\"\n#include <vector>\n");
    Write("screens/pages/menu.h", "#include \"engine/ui/button.h\"\n#include \"stb_image.h\"\n");
    Write("monetization/ads/ads.h", "#include \"framework/save/save.h\"\n");
    Write("notes.txt", "#include \"app/main.cpp\"\n");

    const std::string out = Run(CheckMode::Layers, 0);
    EXPECT_NE(out.find("no include points up a layer"), std::string::npos) << out;
}

// Without a code of its own, a mistyped path would look like a tree with no faults.
TEST_F(IncludeCheckerTest, AMissingSourceFolderIsAnErrorNotAPass) {
    std::ostringstream out;
    EXPECT_EQ(IncludeChecker::Run(folder.Path() / "nowhere", CheckMode::Layers, out), 2);
    EXPECT_NE(out.str().find("is not a folder"), std::string::npos) << out.str();
}

// A module is the folder below the layer, and an include between two files makes an edge between
// their modules. Modules that can reach each other along such edges form one cycle; one that is
// merely included, or merely includes, stays out.
TEST_F(IncludeCheckerTest, ModuleCyclesAreTheStronglyConnectedComponentsOfEachLayer) {
    // engine: core and physics include each other; math is below both and in no cycle.
    Write("engine/core/world.cpp", "#include \"engine/core/world.h\"\n#include \"engine/physics/step.h\"\n");
    Write("engine/core/world.h", "#include \"engine/math/vector.h\"\n");
    Write("engine/physics/step.h", "#include \"engine/math/vector.h\"\n\n#include \"engine/core/world.h\"\n");
    Write("engine/physics/other.h", "#include \"engine/core/world.h\"\n");
    Write("engine/math/vector.h", "#pragma once\n");
    // gameplay: a loop of three modules, with a fourth that only includes into it. The layer's root module
    // (a file directly in its folder) takes part like any other.
    Write("gameplay/squad/squad.h", "#include \"gameplay/level/level.h\"\n");
    Write("gameplay/level/level.h", "#include \"gameplay/game_events.h\"\n");
    // Closes the loop: squad includes level, level includes this file, and this file includes
    // squad.
    Write("gameplay/game_events.h", "#include \"gameplay/squad/squad.h\"\n");
    Write("gameplay/camera/camera.h",
          "#include \"gameplay/squad/squad.h\"\n#include \"engine/core/world.h\"\n");
    // An include across layers is no module cycle, whatever comes back.
    Write("framework/save/save.h", "#include \"engine/core/world.h\"\n");

    // The graph is read directly here to check the cycles as data; the same tree then goes through
    // Run for the wording of the report.
    const IncludeGraph graph = IncludeGraphReader::Read(Root());
    ASSERT_EQ(graph.error, "");
    const std::vector<ModuleCycle> cycles = ModuleCycles::Find(graph);
    ASSERT_EQ(cycles.size(), 2u);
    EXPECT_EQ(cycles[0].modules, (std::vector<std::string>{"engine/core", "engine/physics"}));
    // A file lying directly in the layer's folder counts under the layer's own name, hence the
    // bare "gameplay".
    EXPECT_EQ(cycles[1].modules, (std::vector<std::string>{"gameplay", "gameplay/level", "gameplay/squad"}));
    EXPECT_EQ(cycles[0].evidence.size(), 2u);  // one line per edge, though physics includes core twice
    // One for each edge of the loop: squad to level, level to gameplay, gameplay to squad.
    EXPECT_EQ(cycles[1].evidence.size(), 3u);

    const std::string out = Run(CheckMode::ModuleCycles, 1);
    EXPECT_NE(out.find("engine: a cycle between engine/core engine/physics\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  engine/core -> engine/physics: " +
                       Line("engine/core/world.cpp", 2, "includes 'engine/physics/step.h'\n")),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("  engine/physics -> engine/core: " +
                       Line("engine/physics/other.h", 1, "includes 'engine/core/world.h'\n")),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("  gameplay -> gameplay/squad: " +
                       Line("gameplay/game_events.h", 1, "includes 'gameplay/squad/squad.h'\n")),
              std::string::npos)
        << out;
    // Camera includes squad but nothing includes camera, so no path leads back to it. Math is the
    // reverse case: it is included and includes nothing.
    EXPECT_EQ(out.find("camera"), std::string::npos) << out;
    EXPECT_EQ(out.find("math"), std::string::npos) << out;
    EXPECT_NE(out.find("2 cycle(s) between the modules of a layer"), std::string::npos) << out;
    // The layers themselves are in order.
    Run(CheckMode::Layers, 0);
}

// Easing is reached from ui both directly and through tween. Such a diamond has no way back and
// must not be taken for a cycle, and neither must tween.h including another file of its own
// module.
TEST_F(IncludeCheckerTest, ModulesInAOneWayOrderHaveNoCycle) {
    Write("framework/tween/tween.h",
          "#include \"framework/easing/ease.h\"\n#include \"framework/tween/case.h\"\n");
    Write("framework/tween/case.h", "#include \"framework/easing/ease.h\"\n");
    Write("framework/easing/ease.h", "#pragma once\n");
    Write("framework/ui/page.h",
          "#include \"framework/tween/tween.h\"\n#include \"framework/easing/ease.h\"\n");

    const std::string out = Run(CheckMode::ModuleCycles, 0);
    EXPECT_NE(out.find("no cycle between the modules of a layer"), std::string::npos) << out;
}

}  // namespace
}  // namespace IncludeCheck
