// The flow's authored settings: what the file gives, what a missing field falls back to, and a value of
// the wrong kind as a content error naming the file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/content_reader.h"
#include "gameplay/flow/game_data.h"
#include "support/test_world.h"

namespace GameplayTest {
namespace {

using GameDataTest = EngineTest::WorldTest;

// Parses a JSON literal and hands it to the settings factory under the name game_data.json, so
// typed fields and fallbacks are checked without a file on disk. The second test also goes through
// Load, which takes a file name, and sets a file that is absent against the one the game ships.
std::shared_ptr<Virelo::GameData> Read(const char* json) {
    return Virelo::GameData::FromContent(
        Engine::ContentReader(nlohmann::json::parse(json), "game_data.json"));
}

TEST_F(GameDataTest, ReadsTheFileAndFallsBackForMissingFields) {
    const auto full = Read(R"({"loadLevelInMainMenu": true, "randomizeLevelsAfterReachingLast": true,
                               "invulnerabilityAfterRevive": {"enabled": true, "value": 2.5}})");
    EXPECT_TRUE(full->LoadLevelInMainMenu());
    EXPECT_TRUE(full->RandomizeLevelsAfterReachingLast());
    EXPECT_TRUE(full->InvulnerabilityAfterReviveEnabled());
    EXPECT_FLOAT_EQ(full->InvulnerabilityAfterRevive(), 2.5f);

    // An empty object is valid content: both absent flags read as false, and without the nested
    // object the time is exactly 0.
    const auto empty = Read("{}");
    EXPECT_FALSE(empty->LoadLevelInMainMenu());
    EXPECT_FALSE(empty->InvulnerabilityAfterReviveEnabled());
    EXPECT_EQ(empty->InvulnerabilityAfterRevive(), 0.0f);
}

TEST_F(GameDataTest, AValueOfTheWrongKindIsAContentErrorAndTheShippedFileReads) {
    EXPECT_THROW(Read(R"({"loadLevelInMainMenu": "yes"})"), Engine::ContentError);
    // Load answers an unreadable file with null and a log line, so its callers must check the
    // pointer.
    EXPECT_EQ(Virelo::GameData::Load("no_such_file.json"), nullptr);
    EXPECT_TRUE(log().Contains("[GameData] The game's settings cannot be read"));
    const auto shipped = Virelo::GameData::Load("game_data.json");
    ASSERT_NE(shipped, nullptr);
    EXPECT_TRUE(shipped->LoadLevelInMainMenu());
}

}  // namespace
}  // namespace GameplayTest
