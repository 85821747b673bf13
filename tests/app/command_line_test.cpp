/*
 * Parses argument lists and checks the outcome, which holds either the options or a text with an
 * exit code. Good flags fill the options, and a flag left out keeps its default. A bad or
 * incomplete flag gives no options, one line of text and exit code 2, while help gives its text
 * and exit code 0. The limit of the level flag is read from the level database, so those checks
 * follow its size.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/command_line.h"
#include "gameplay/levels/levels_database.h"

namespace Virelo {
namespace {

TEST(CommandLine, ValidFlagsAreRead) {
    // Both ways of giving a value are mixed here, "--frames 6000" as two arguments and
    // "--frame-step=0.02" as one.
    const auto outcome = ParseCommandLine({"--headless",   "--frames",
                                           "6000",         "--frame-step=0.02",
                                           "--seed",       "7",
                                           "--data-dir",   "/tmp/k",
                                           "--link",       "https://x.test/?code=1",
                                           "--screen",     "1080x2400",
                                           "--safe-area",  "0,0,1080,2300",
                                           "--log-level",  "warning",
                                           "--stats",      "--debug-keys",
                                           "--play-level", "3"});
    // Asserted, because the next line dereferences the options.
    ASSERT_TRUE(outcome.options) << outcome.text;
    const CommandLineOptions& o = *outcome.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 6000);
    EXPECT_DOUBLE_EQ(o.frameStep, 0.02);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/k");
    EXPECT_EQ(o.link, "https://x.test/?code=1");
    EXPECT_EQ(o.screen->width, 1080);
    // The safe area is read as x, y, width and height, so 2300 is its fourth number.
    EXPECT_EQ(o.safeArea->height, 2300);
    EXPECT_EQ(o.logLevel, Engine::LogLevel::Warning);
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.debugKeys);
    EXPECT_EQ(o.playLevel, 3);
}

TEST(CommandLine, DefaultsWithoutFlags) {
    const auto outcome = ParseCommandLine({});
    ASSERT_TRUE(outcome.options);
    EXPECT_FALSE(outcome.options->headless);
    // Marks that no count was given. It cannot be confused with a player's value, since "--frames
    // -1" is refused.
    EXPECT_EQ(outcome.options->frames, -1);
    EXPECT_DOUBLE_EQ(outcome.options->frameStep, 1.0 / 60.0);
    EXPECT_FALSE(outcome.options->link);
    EXPECT_FALSE(outcome.options->debugKeys) << "a player's game has no debug keys";
    EXPECT_FALSE(outcome.options->playLevel);
}

class BadCommandLine : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadCommandLine, EndsWithOneLineAndExitCodeTwo) {
    const auto outcome = ParseCommandLine(GetParam());
    EXPECT_FALSE(outcome.options);
    EXPECT_EQ(outcome.exitCode, 2);
    // Not even a line break at the end is allowed in the text.
    EXPECT_EQ(outcome.text.find('\n'), std::string::npos) << outcome.text;
    EXPECT_EQ(outcome.text.rfind("kestrun: ", 0), 0u) << outcome.text;
}

// Most cases sit at an edge. 4294967296 is 2 to the power of 32, one more than a 32-bit seed can
// hold; "12abc" and "3x" begin as numbers but must be read to their end; "nan" parses as a
// floating-point number yet is no step; and a screenshot with zero frames would have nothing to
// draw.
INSTANTIATE_TEST_SUITE_P(
    Flags, BadCommandLine,
    ::testing::Values(
        std::vector<std::string>{"--bogus"}, std::vector<std::string>{"stray"},
        std::vector<std::string>{"--frames", "-1"}, std::vector<std::string>{"--frames", "12abc"},
        std::vector<std::string>{"--frames"}, std::vector<std::string>{"--frame-step", "0"},
        std::vector<std::string>{"--frame-step", "0.5"}, std::vector<std::string>{"--frame-step", "nan"},
        std::vector<std::string>{"--seed", "-3"}, std::vector<std::string>{"--seed", "4294967296"},
        std::vector<std::string>{"--screen", "1080"}, std::vector<std::string>{"--screen", "0x100"},
        std::vector<std::string>{"--screen", "1080x2400x3"},
        std::vector<std::string>{"--safe-area", "0,0,1080"},
        std::vector<std::string>{"--safe-area", "0,-1,1080,2300"},
        std::vector<std::string>{"--safe-area", "0,0,0,2300"},
        std::vector<std::string>{"--log-level", "verbose"}, std::vector<std::string>{"--screenshot"},
        std::vector<std::string>{"--screenshot", ""},
        std::vector<std::string>{"--screenshot", "shot.png", "--frames", "0"},
        std::vector<std::string>{"--play-level"}, std::vector<std::string>{"--play-level", "0"},
        std::vector<std::string>{"--play-level", "-1"}, std::vector<std::string>{"--play-level", "two"},
        std::vector<std::string>{"--play-level", "1.5"}, std::vector<std::string>{"--play-level", "3x"},
        std::vector<std::string>{"--play-level", "99999999999"}));

// The last level of the play order can be played, the number after it cannot.
TEST(CommandLine, PlayLevelStopsAtTheEndOfThePlayOrder) {
    // Level numbers on the command line count from 1, so the number of levels is also the last
    // valid one.
    const std::string last = std::to_string(LevelsDatabase::Load()->levels.size());
    const auto inside = ParseCommandLine({"--play-level", last});
    ASSERT_TRUE(inside.options) << inside.text;
    EXPECT_EQ(std::to_string(*inside.options->playLevel), last);

    // With 12 levels, for example, 13 is refused and the text names the range 1 to 12.
    const std::string after = std::to_string(std::stoi(last) + 1);
    const auto outside = ParseCommandLine({"--play-level", after});
    EXPECT_EQ(outside.exitCode, 2);
    EXPECT_EQ(outside.text, "kestrun: --play-level needs a level number from 1 to " + last + ", got '" +
                                after + "' (see kestrun --help)");
}

TEST(CommandLine, ScreenshotTakesAPathAndDrawsTheFirstFrameUnlessTold) {
    const auto first = ParseCommandLine({"--screenshot", "out/shot.png"});
    ASSERT_TRUE(first.options) << first.text;
    EXPECT_EQ(first.options->screenshot, "out/shot.png");
    // A screenshot alone changes the default from -1 to a single frame.
    EXPECT_EQ(first.options->frames, 1);

    // The frame count comes before the screenshot here, so reading the screenshot must not
    // overwrite the 30 with its own default.
    const auto later = ParseCommandLine({"--frames", "30", "--screenshot=shot.png"});
    ASSERT_TRUE(later.options) << later.text;
    EXPECT_EQ(later.options->frames, 30);

    EXPECT_FALSE(ParseCommandLine({}).options->screenshot);
}

TEST(CommandLine, HelpExitsCleanly) {
    const auto outcome = ParseCommandLine({"--help"});
    // Help leaves the options empty just as an error does; only the exit code tells the two apart.
    EXPECT_FALSE(outcome.options);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.text.find("--frame-step"), std::string::npos);
}

}  // namespace
}  // namespace Virelo
