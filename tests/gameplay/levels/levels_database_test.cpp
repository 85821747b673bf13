// The level content database: the records it reads with their defaults, its lookups, and the authoring
// faults it stops on with the file and JSON path.
#include "gameplay/levels/levels_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content_library.h"
#include "gameplay/levels/levels_database_fixture.h"
#include "support/content_error_expectations.h"
#include "support/test_world.h"

namespace GameplayTest {
namespace {

using Virelo::LevelsDatabase;

// Works on the unchanged small database, whose records write little more than id and prefab, so
// the values checked here come from the record types themselves.
TEST(LevelsDatabaseTest, RecordsLeftUnwrittenTakeTheirDefaults) {
    const auto database = ReadDatabase(SmallDatabase());

    // Lookups return pointers to records held by the database, so the database has to outlive
    // them.
    const Virelo::GunData* gun = database->GetGun("pistol");
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->bulletSpeed, 15.0f);
    EXPECT_EQ(gun->bulletsCount, 1);
    EXPECT_FLOAT_EQ(gun->fireRateMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(gun->damageMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(gun->bulletRangeMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(gun->spread, 0.0f);
    EXPECT_FLOAT_EQ(gun->shootingImpactDistance, 0.1f);
    EXPECT_FLOAT_EQ(gun->shootingImpactDuration, 0.1f);

    const Virelo::CameraData* camera = database->GetCamera("cam");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->followOffset, glm::vec3(0.0f, 20.0f, -20.0f));
    EXPECT_EQ(camera->rotation, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(camera->fov, 40.0f);
    EXPECT_FALSE(camera->isMovingSideways);

    const Virelo::ObstacleData* crate = database->GetObstacle("crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->defaultHealth, 5);
    EXPECT_FLOAT_EQ(crate->defaultBoosterHeight, 1.0f);
    EXPECT_FLOAT_EQ(crate->obstacleLengthAlongZ, 0.5f);
    EXPECT_FLOAT_EQ(database->defaultPlayerSpawnPositionZ, 5.0f);
    EXPECT_FLOAT_EQ(database->defaultContentSpawnPositionZ, 15.0f);
    EXPECT_FLOAT_EQ(database->defaultContentOffsetZ, 10.0f);
    // The small database holds no camera with this id and still loads, because its one level names
    // a camera of its own.
    EXPECT_EQ(database->defaultCameraDataId, "default_camera");

    ASSERT_EQ(database->levels.size(), 1u);
    const Virelo::LevelData& level = *database->levels[0];
    EXPECT_EQ(level.movementMode, Virelo::MovementModeType::Classic);
    EXPECT_EQ(level.RewardAmount(), 20);
    EXPECT_EQ(level.rewardCurrency, Virelo::CurrencyType::Money);
    EXPECT_EQ(level.characterType, Virelo::CharacterType::Humanoid);
    EXPECT_FALSE(level.overrideBonusStage.has_value());
    // The gate writes its position as a three-number array. The road below writes none and ends up
    // at the origin.
    EXPECT_EQ(level.gatesData[0].position, glm::vec3(1.0f, 0.0f, 20.0f));
    EXPECT_EQ(level.roadsData[0].position, glm::vec3(0.0f));

    // A drop-carrying element drops one Money item of value 0 unless told otherwise.
    const Virelo::ObstacleLevelData& obstacle = level.obstaclesData[0];
    EXPECT_EQ(obstacle.dropType, Virelo::DropableItemType::Money);
    EXPECT_TRUE(obstacle.IsCurrencyDrop());
    EXPECT_EQ(obstacle.dropCurrencyType, Virelo::CurrencyType::Money);
    EXPECT_EQ(obstacle.dropItemsCount, 1);
    EXPECT_FLOAT_EQ(obstacle.DropItemValue(), 0.0f);
}

// Builds the level directly, without the reader. Its defaults have to agree with those found for a
// level read from JSON in the test above.
TEST(LevelsDatabaseTest, ANewLevelMovesClassicAndPays20MoneyWithNothingOnItsRoad) {
    const Virelo::LevelData level;
    EXPECT_EQ(level.movementMode, Virelo::MovementModeType::Classic);
    EXPECT_EQ(level.RewardAmount(), 20);
    EXPECT_EQ(level.rewardCurrency, Virelo::CurrencyType::Money);
    EXPECT_TRUE(level.gatesData.empty() && level.boostersData.empty() && level.obstaclesData.empty() &&
                level.enemiesData.empty() && level.finishLevelData.empty() && level.roadsData.empty() &&
                level.environmentLevelData.empty());
}

TEST(LevelsDatabaseTest, AuthoredNamesReadAsTheirMembers) {
    nlohmann::json document = SmallDatabase();
    // The level is switched to Generic characters below, and a load stops when the level's kind
    // has no default character. This drone fills that need, and its locked gun has to be one that
    // exists.
    document["charactersData"].push_back({{"id", "drone"},
                                          {"prefab", "Drone"},
                                          {"characterType", "Generic"},
                                          {"isDefault", true},
                                          {"isGunLocked", true},
                                          {"lockedGunId", "pistol"},
                                          {"shootingImpactType", "Both"}});
    nlohmann::json& level = document["levels"][0];
    // update() merges these keys into the level and leaves its lists in place, so the references
    // checked by the load stay intact.
    level.update(nlohmann::json::parse(R"({"movementMode": "Sideways", "rewardCurrency": "RewardPoints",
        "rewardAmount": 7, "characterType": "Generic", "overrideBonusStage": "Big Bonus",
        "playerSpawnPositionZ": 3})"));
    level["obstaclesData"][0].update(nlohmann::json::parse(R"({"dropType": "None"})"));
    level["enemiesData"][0].update(nlohmann::json::parse(
        R"({"dropType": "Heal", "dropCurrencyType": "RewardPoints", "dropItemsCount": 3, "dropItemValue": 2.5})"));
    level["gatesData"][0].update(nlohmann::json::parse(
        R"({"operationType": "Multiply", "numericalValue": 2, "updateOnHit": true, "step": 0.5,
            "charactersAmount": 4})"));

    const auto database = ReadDatabase(document);
    const Virelo::CharacterData* drone = database->GetCharacter("drone");
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->characterType, Virelo::CharacterType::Generic);
    EXPECT_EQ(drone->shootingImpactType, Virelo::ShootingImpactType::Both);
    EXPECT_EQ(drone->lockedGunId, "pistol");
    const Virelo::LevelData& read = *database->levels[0];
    EXPECT_EQ(read.movementMode, Virelo::MovementModeType::Sideways);
    // The numbers behind the names are pinned as well, since a mode may also be written as a
    // number; 0 is not accepted as one.
    EXPECT_EQ(static_cast<int>(read.movementMode), 2);
    EXPECT_EQ(read.rewardCurrency, Virelo::CurrencyType::RewardPoints);
    EXPECT_EQ(read.RewardAmount(), 7);
    // No bonus stage in the document has this name, and the load does not object: the value is
    // read as plain text.
    EXPECT_EQ(read.overrideBonusStage, "Big Bonus");
    EXPECT_FLOAT_EQ(read.playerSpawnPositionZ, 3.0f);
    EXPECT_EQ(read.obstaclesData[0].dropType, Virelo::DropableItemType::None);
    EXPECT_EQ(static_cast<int>(read.obstaclesData[0].dropType), -1);
    // None is stored as -1 and is not a currency drop, although the element still carries a
    // currency type.
    EXPECT_FALSE(read.obstaclesData[0].IsCurrencyDrop());
    const Virelo::EnemyLevelData& enemy = read.enemiesData[0];
    EXPECT_EQ(enemy.dropType, Virelo::DropableItemType::Heal);
    // What decides is the drop type alone. This enemy names RewardPoints as its currency, yet a
    // Heal drop is no currency drop.
    EXPECT_FALSE(enemy.IsCurrencyDrop());
    EXPECT_EQ(enemy.dropCurrencyType, Virelo::CurrencyType::RewardPoints);
    EXPECT_EQ(enemy.dropItemsCount, 3);
    EXPECT_FLOAT_EQ(enemy.DropItemValue(), 2.5f);
    const Virelo::GateLevelData& gate = read.gatesData[0];
    EXPECT_EQ(gate.operationType, Virelo::OperationType::Multiply);
    EXPECT_FLOAT_EQ(gate.numericalValue, 2.0f);
    EXPECT_TRUE(gate.updateOnHit);
    EXPECT_FLOAT_EQ(gate.step, 0.5f);
    EXPECT_EQ(gate.charactersAmount, 4);
}

// Lookups run inside a test world here to gain its log, which shows whether a miss reports
// anything.
class LevelsDatabaseLookupTest : public EngineTest::WorldTest {};

TEST_F(LevelsDatabaseLookupTest, TheFirstExactMatchIsFoundAndAMissOnlyGivesNothing) {
    LevelsDatabase database;
    for (const char* id : {"rifle", "pistol", "pistol"}) {
        Virelo::GunData gun;
        gun.id = id;
        // The suffix is the list's size before the push, so the names become rifle#0, pistol#1 and
        // pistol#2. It tells the two records with the same id apart.
        gun.displayName = std::string(id) + "#" + std::to_string(database.gunsData.size());
        database.gunsData.push_back(gun);
    }
    // Gives gate0 Range, gate1 Money and gate2 Range, so a search by type has two candidates and
    // must return the earlier one.
    for (const Virelo::GateType type :
         {Virelo::GateType::Range, Virelo::GateType::Money, Virelo::GateType::Range}) {
        Virelo::GateData gate;
        gate.id = "gate" + std::to_string(database.gatesData.size());
        gate.gateType = type;
        database.gatesData.push_back(gate);
    }
    Virelo::BoosterData booster;
    booster.id = "booster";
    booster.boosterType = Virelo::BoosterType::Damage;
    database.boostersData.push_back(booster);
    Virelo::CameraData camera;
    camera.id = "default_camera";
    database.cameraData.push_back(camera);

    ASSERT_NE(database.GetGun("pistol"), nullptr);
    // Duplicates can exist here because the records are pushed in directly; a database read from
    // JSON is refused when an id repeats.
    EXPECT_EQ(database.GetGun("pistol")->displayName, "pistol#1");
    // Ids are compared character by character: a different case or a trailing blank is a miss.
    EXPECT_EQ(database.GetGun("Pistol"), nullptr);
    EXPECT_EQ(database.GetGun("pistol "), nullptr);
    EXPECT_EQ(database.GetGun(""), nullptr);
    EXPECT_NE(database.GetCamera("default_camera"), nullptr);
    EXPECT_EQ(database.GetCamera("Default_Camera"), nullptr);
    ASSERT_NE(database.GetGate(Virelo::GateType::Range), nullptr);
    EXPECT_EQ(database.GetGate(Virelo::GateType::Range)->id, "gate0");
    EXPECT_EQ(database.GetGate(Virelo::GateType::Health), nullptr);
    // The address of the stored record is expected, not of a copy. Such a pointer goes stale when
    // the list grows, so all records are added before the first lookup.
    EXPECT_EQ(database.GetBooster(Virelo::BoosterType::Damage), &database.boostersData[0]);
    EXPECT_EQ(database.GetBooster(Virelo::BoosterType::Range), nullptr);
    // The lookups return pointers to different types; casting each to const void* lets one loop
    // check them all.
    for (const auto* missing : {static_cast<const void*>(database.GetCharacter("hero")),
                                static_cast<const void*>(database.GetRoad("road")),
                                static_cast<const void*>(database.GetEnemy("grunt")),
                                static_cast<const void*>(database.GetObstacle("crate")),
                                static_cast<const void*>(database.GetEnvironment("trees"))})
        EXPECT_EQ(missing, nullptr);
    // A miss is answered with null and nothing else. Reporting it is left to the caller, which
    // knows whether the record was needed.
    EXPECT_TRUE(log().Records().empty());
}

TEST(LevelsDatabaseTest, ObstacleHealthStaysWithin1And100000AndDropValuesAreNeverNegative) {
    struct Case {
        int set;
        int stored;
    };
    // Both limits are tried from either side: 0 is raised to 1 and 1 is kept, 100000 is kept and
    // 100001 is lowered to it. A value between them, such as 37, passes unchanged.
    for (const Case c : {Case{250000, 100000}, Case{0, 1}, Case{-7, 1}, Case{1, 1}, Case{37, 37},
                         Case{100000, 100000}, Case{100001, 100000}}) {
        Virelo::ObstacleLevelData obstacle;
        obstacle.SetHealth(c.set);
        EXPECT_EQ(obstacle.Health(), c.stored) << c.set;
    }
    Virelo::ObstacleLevelData obstacle;
    obstacle.SetDropItemValue(-2.0f);
    // A negative drop value becomes 0, while a positive one such as 2.7 has no upper limit applied
    // here.
    EXPECT_FLOAT_EQ(obstacle.DropItemValue(), 0.0f);
    obstacle.SetDropItemValue(2.7f);
    EXPECT_FLOAT_EQ(obstacle.DropItemValue(), 2.7f);

    // Authored values go through the same rules, including a health too large for an int.
    nlohmann::json document = SmallDatabase();
    nlohmann::json& obstacles = document["levels"][0]["obstaclesData"];
    // Five billion does not fit in a 32-bit int, so the limit has to be applied before the value
    // is narrowed. Out-of-range health and drop values are corrected quietly, unlike a negative
    // reward or drop count, which stops the load in the test below.
    obstacles = nlohmann::json::parse(R"([{"id": "crate", "health": 0, "dropItemValue": -1},
        {"id": "crate", "health": 5000000000}, {"id": "crate", "health": -3}])");
    const auto database = ReadDatabase(document);
    const auto& read = database->levels[0]->obstaclesData;
    EXPECT_EQ(read[0].Health(), 1);
    EXPECT_FLOAT_EQ(read[0].DropItemValue(), 0.0f);
    EXPECT_EQ(read[1].Health(), Virelo::ObstacleLevelData::kMaxHealth);
    EXPECT_EQ(read[2].Health(), 1);
}

// Each row makes one change to a document that otherwise loads, so the error it produces can be
// traced to that change alone.
TEST(LevelsDatabaseTest, AuthoringFaultsStopTheLoadAtTheFaultyPlace) {
    struct Fault {
        // Names the row in the failure output; it plays no part in the check.
        const char* what;
        const char* pointer;  // where to write the value, a JSON pointer
        const char* value;    // JSON; "null" removes the value
        // Text that the error must carry, as a rule the JSON path and, where it helps, part of the
        // reason.
        const char* where;
    };
    // A wrong value is reported at its own path, a missing one at the record that lacks it: an
    // unknown camera gives /levels/0/cameraDataId, no camera gives /levels/0. Rows that need
    // several fields to agree replace the whole record, as the division by 0 does with its gate.
    // For a repeated id the later record is the one blamed, and the earlier one is named in the
    // message.
    const Fault faults[] = {
        {"no levels", "/levels", "[]", "/levels: must list at least one level"},
        {"a road naming nothing", "/levels/0/roadsData/0/id", R"("Road")",
         "/levels/0/roadsData/0/id: names no road"},
        {"a camera naming nothing", "/levels/0/cameraDataId", R"("camera")",
         "/levels/0/cameraDataId: names no camera"},
        {"no camera at all", "/levels/0/cameraDataId", "null", "/levels/0: names no camera"},
        {"no roads", "/levels/0/roadsData", "[]", "/levels/0/roadsData: must list at least one road"},
        {"no finish", "/levels/0/finishLevelData", "null", "/levels/0: must list at least one finish"},
        {"a road without a template", "/levels/0/roadsData/0/id", R"("bare_road")", "which has no prefab"},
        {"a gate naming nothing", "/levels/0/gatesData/0/id", R"("g_hp")", "/levels/0/gatesData/0/id"},
        {"a booster naming nothing", "/levels/0/boostersData/0/id", R"("b_x")",
         "/levels/0/boostersData/0/id"},
        {"an obstacle naming nothing", "/levels/0/obstaclesData/0/id", R"("rock")",
         "/levels/0/obstaclesData/0/id"},
        {"an enemy naming nothing", "/levels/0/enemiesData/0/id", R"("brute")", "/levels/0/enemiesData/0/id"},
        {"a finish naming nothing", "/levels/0/finishLevelData/0/id", R"("end")",
         "/levels/0/finishLevelData/0/id"},
        {"scenery naming nothing", "/levels/0/environmentLevelData/0/id", R"("rocks")",
         "/levels/0/environmentLevelData/0/id"},
        {"a give gate naming no character", "/levels/0/gatesData/0/explicitId", R"("villain")",
         "/levels/0/gatesData/0/explicitId"},
        {"a give booster naming no gun", "/levels/0/boostersData/0/explicitId", "null",
         "/levels/0/boostersData/0: must name a gun"},
        {"a division by 0", "/levels/0/gatesData/0",
         R"({"id": "g_dmg", "gateType": "Damage", "operationType": "Divide", "numericalValue": 0})",
         "/levels/0/gatesData/0/numericalValue"},
        {"an enemy gun naming nothing", "/levels/0/enemiesData/0/gunId", R"("bazooka")",
         "/levels/0/enemiesData/0/gunId"},
        {"an enemy that never fires again", "/levels/0/enemiesData/0/fireRate", "0",
         "/levels/0/enemiesData/0/fireRate"},
        {"no default character of the level's kind", "/levels/0/characterType", R"("Generic")",
         "/levels/0/characterType: has no default character"},
        {"a movement mode of 0", "/levels/0/movementMode", "0", "/levels/0/movementMode"},
        {"an unknown movement mode", "/levels/0/movementMode", R"("Flying")", "/levels/0/movementMode"},
        {"a negative reward", "/levels/0/rewardAmount", "-5", "/levels/0/rewardAmount"},
        {"a negative drop count", "/levels/0/obstaclesData/0/dropItemsCount", "-1",
         "/levels/0/obstaclesData/0/dropItemsCount"},
        {"a level that is no record", "/levels/0", "7", "/levels/0"},
        {"a repeated id", "/roadsData/1/id", R"("road")",
         "/roadsData/1/id: repeats the id \"road\" of /roadsData/0"},
        {"no bonus stages", "/bonusStages", "[]", "/bonusStages: must list at least one bonus stage"},
        {"no default gun", "/gunsData/0/isDefault", "false", "/gunsData: must hold a gun with isDefault"},
        {"a locked gun naming nothing", "/charactersData/0",
         R"({"id": "hero", "prefab": "Hero", "isDefault": true, "isGunLocked": true, "lockedGunId": "rifle"})",
         "/charactersData/0/lockedGunId"},
        {"a volley of no bullets", "/gunsData/0/bulletsCount", "0", "/gunsData/0/bulletsCount"},
        {"a camera seeing nothing", "/cameraData/0/fov", "0", "/cameraData/0/fov"},
        {"a road of no width", "/roadsData/0/roadWidth", "0", "/roadsData/0/roadWidth"},
        {"a record without id", "/enemiesData/0/id", R"("")", "/enemiesData/0/id: must not be empty"},
        {"a gate of no type", "/gatesData/0/gateType", R"("Speed")", "/gatesData/0/gateType"},
    };
    for (const Fault& f : faults) {
        // All rows share the same assertion line, so without this trace a failure would not say
        // which row it came from.
        SCOPED_TRACE(f.what);
        // A fresh document for every row keeps one fault from leaking into the next.
        nlohmann::json document = SmallDatabase();
        const nlohmann::json::json_pointer pointer(f.pointer);
        const nlohmann::json value = nlohmann::json::parse(f.value);
        // A value of null means the key is to be absent, which is not the same as a key holding
        // null. The key is erased from its parent by name, so this works for members of an object,
        // not for elements of an array.
        if (value.is_null()) {
            document[pointer.parent_pointer()].erase(pointer.back());
        } else {
            // Assigning through the pointer replaces what is there, or creates the key when the
            // record did not write it, as with rewardAmount.
            document[pointer] = value;
        }
        EngineTest::ExpectContentError([&] { ReadDatabase(document); }, "levels_database.json", f.where);
    }
}

// Levels kept in files of their own are checked in their own file.
class LevelFilesTest : public ::testing::Test {
protected:
    // Creates a private content folder and points the content library at it, so that level paths
    // such as "levels/good.json" resolve to files the test writes. The levels subfolder has to
    // exist first, because opening a file for writing does not create directories.
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("kestrun_level_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(root_ / "levels");
        Engine::ContentLibrary::SetRoot(root_);
    }
    // The library's root is shared by the whole test program, so it is set back to the real assets
    // before the temporary folder is deleted. Otherwise later tests would look for content in a
    // folder that is gone.
    void TearDown() override {
        Engine::ContentLibrary::SetRoot(KESTRUN_ASSETS_DIR);
        std::filesystem::remove_all(root_);
    }
    // The name is relative to the temporary root. The stream is a temporary that closes at the end
    // of the statement, so the file is complete on disk when the next line reads it.
    void Write(const std::string& name, const nlohmann::json& json) const {
        std::ofstream(root_ / name) << json.dump();
    }

private:
    std::filesystem::path root_;
};

TEST_F(LevelFilesTest, ALevelFileIsReadInPlayOrderAndItsFaultsNameIt) {
    nlohmann::json document = SmallDatabase();
    // A copy, not a reference: the note and the broken road below go into the files only, and the
    // inline level in the document keeps its original values.
    nlohmann::json level = document["levels"][0];
    level["note"] = "from a file";
    Write("levels/good.json", level);
    // Changed only after the good file was written, so the two files differ in this one road id.
    level["roadsData"][0]["id"] = "motorway";
    Write("levels/bad.json", level);

    // The list mixes a path with an inline level. Both kinds are accepted side by side, and the
    // result keeps the order of the list.
    document["levels"] = nlohmann::json::array({"levels/good.json", document["levels"][0]});
    const auto database = ReadDatabase(document);
    ASSERT_EQ(database->levels.size(), 2u);
    // Only the level from the file carries a note, so it shows which source filled which slot.
    EXPECT_EQ(database->levels[0]->note, "from a file");
    EXPECT_EQ(database->levels[1]->note, "");

    document["levels"] = nlohmann::json::array({"levels/good.json", "levels/bad.json"});
    // The fault is reported under the level's file, and its path starts at the root of that file:
    // /roadsData/0/id, without the /levels/1 that the same fault would have inline.
    EngineTest::ExpectContentError([&] { ReadDatabase(document); }, "levels/bad.json", "/roadsData/0/id");
    // Loading a single level file into a database that is already read applies the same checks,
    // against that database's own records.
    EngineTest::ExpectContentError([&] { database->LoadLevel("levels/bad.json"); }, "levels/bad.json",
                                   "/roadsData/0/id: names no road");
    // A listed file that does not exist stops the load as well, and the error names the missing
    // file, not the database that lists it.
    document["levels"] = nlohmann::json::array({"levels/missing.json"});
    EngineTest::ExpectContentError([&] { ReadDatabase(document); }, "levels/missing.json", "");
}

}  // namespace
}  // namespace GameplayTest
