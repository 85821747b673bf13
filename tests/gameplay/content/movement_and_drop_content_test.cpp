// The movement mode and drop settings files: what they read and the faults they stop on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/content_reader.h"
#include "gameplay/content/dropable_item_settings.h"
#include "gameplay/content/movement_mode_database.h"
#include "support/content_error_expectations.h"

namespace GameplayTest {
namespace {

using Virelo::MovementModeDatabase;
using Virelo::MovementModeType;

// Builds a database from literal text. The parsed document dies when this returns, so nothing in
// the result may refer back to it. The file name is only a label, and it is the one the fault
// checks below expect to see.
std::shared_ptr<MovementModeDatabase> Modes(const char* json) {
    const nlohmann::json document = nlohmann::json::parse(json);
    return MovementModeDatabase::FromContent(Engine::ContentReader(document, "movement_modes.json"));
}

// The same for the drop settings, under a label of their own.
std::shared_ptr<Virelo::DropableItemSettings> Drops(const char* json) {
    const nlohmann::json document = nlohmann::json::parse(json);
    return Virelo::DropableItemSettings::FromContent(Engine::ContentReader(document, "drops.json"));
}

// The two Sideways entries carry 6 and 99, so reading 6 proves that the first one wins. A repeated
// type is no fault: the file still loads.
TEST(MovementModeDatabaseTest, TheFirstEntryOfATypeIsFoundAndIndexesOutsideGiveNothing) {
    const auto modes = Modes(R"({"movementModes": [
        {"movementModeType": "Sideways", "obstaclesMovementSpeed": {"enabled": true, "value": 6}},
        {"movementModeType": "Classic", "forwardSpeed": {"enabled": true, "value": 8}},
        {"movementModeType": "Sideways", "obstaclesMovementSpeed": {"enabled": true, "value": 99}}]})");
    const Virelo::MovementModeData* sideways = modes->GetByType(MovementModeType::Sideways);
    ASSERT_NE(sideways, nullptr);
    EXPECT_FLOAT_EQ(sideways->ObstaclesSpeed(), 6.0f);
    // This entry has no forwardSpeed at all, and a speed left out reads as switched off.
    EXPECT_FALSE(sideways->ForwardSpeedEnabled());
    EXPECT_EQ(modes->GetByIndex(1), modes->GetByType(MovementModeType::Classic));
    EXPECT_FLOAT_EQ(modes->GetByIndex(1)->ForwardSpeed(), 8.0f);
    // Three entries make 0 to 2 valid. Both the first index past the end and a negative one give
    // null rather than a fault.
    EXPECT_EQ(modes->GetByIndex(3), nullptr);
    EXPECT_EQ(modes->GetByIndex(-1), nullptr);
}

TEST(MovementModeDatabaseTest, ContentFaultsNameTheFileAndPlace) {
    struct Bad {
        const char* json;
        const char* where;
    };
    // The place is as narrow as the fault allows: a missing mode is reported on the whole list, a
    // number where a type name belongs on that field, and a negative speed on the value inside its
    // entry.
    const Bad bad[] = {
        {R"({"movementModes": [{"movementModeType": "Classic"}]})",
         "/movementModes: has no entry of movementModeType \"Sideways\""},
        {R"({"movementModes": [{"movementModeType": 1}, {"movementModeType": "Sideways"}]})",
         "/movementModes/0/movementModeType"},
        {R"({"movementModes": [{"movementModeType": "Classic", "forwardSpeed": {"enabled": true, "value": -1}},
             {"movementModeType": "Sideways"}]})",
         "/movementModes/0/forwardSpeed/value"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.json);
        // The load is wrapped in a lambda so that it runs inside the helper, which knows the file
        // name and place to look for.
        EngineTest::ExpectContentError([&b] { Modes(b.json); }, "movement_modes.json", b.where);
    }
}

TEST(DropableItemSettingsTest, ReadsPickupsAndAnimationsAndStopsOnAMissingStyle) {
    const auto drops = Drops(R"({"customDropItems": [{"dropableItemType": "Heal", "prefab": "Heal Pickup"}],
        "dropAnimations": [
          {"fallStyle": "Bonus", "fallAnimationCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
           "fallYAnimationCurve": [[0, 0, 0, 0]], "fallTime": 0.7, "offsetY": 2, "radius": 2},
          {"fallStyle": "Default", "fallAnimationCurve": [[0, 0, 0, 0]], "fallYAnimationCurve": [[0, 1, 0, 0]],
           "fallTime": 0.5}]})");
    ASSERT_EQ(drops->customDropItems.size(), 1u);
    EXPECT_EQ(drops->customDropItems[0].dropableItemType, Virelo::DropableItemType::Heal);
    EXPECT_EQ(drops->customDropItems[0].prefab, "Heal Pickup");
    ASSERT_EQ(drops->dropAnimations.size(), 2u);
    // The file lists Bonus before Default, and the entries keep that order.
    EXPECT_EQ(drops->dropAnimations[0].fallStyle, Virelo::DropFallingStyle::Bonus);
    // The curve runs from 0 to 1 and is symmetrical between its two keys, so halfway along it
    // reads 0.5.
    EXPECT_FLOAT_EQ(drops->dropAnimations[0].fallAnimationCurve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(drops->dropAnimations[0].radius, 2.0f);
    // The Default entry leaves radius out, which reads as 0.
    EXPECT_FLOAT_EQ(drops->dropAnimations[1].radius, 0.0f);

    struct Bad {
        const char* json;
        const char* where;
    };
    // The order of checks matters here. The second and third texts also lack a Bonus animation,
    // yet the place expected is the bad item type or the empty curve, so entries are checked
    // before the list is searched for missing styles.
    const Bad bad[] = {
        {R"({"dropAnimations": [{"fallStyle": "Default", "fallAnimationCurve": [[0, 0, 0, 0]],
             "fallYAnimationCurve": [[0, 0, 0, 0]], "fallTime": 0.5}]})",
         "/dropAnimations: has no animation of fallStyle \"Bonus\""},
        {R"({"customDropItems": [{"dropableItemType": "None", "prefab": "Nothing"}], "dropAnimations": []})",
         "/customDropItems/0/dropableItemType"},
        {R"({"dropAnimations": [{"fallStyle": "Default", "fallAnimationCurve": [],
             "fallYAnimationCurve": [[0, 0, 0, 0]], "fallTime": 0.5}]})",
         "/dropAnimations/0/fallAnimationCurve"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.json);
        EngineTest::ExpectContentError([&b] { Drops(b.json); }, "drops.json", b.where);
    }
}

}  // namespace
}  // namespace GameplayTest
