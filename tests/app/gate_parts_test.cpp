// The shipped gate and booster templates, placed as a level places them: each shows the icon of the stat
// or the picture of the item it changes beside the value it shows, in the world label over it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game_start_test.h"
#include "gameplay/gates/pickable_road_object.h"
#include "gameplay/levels/booster_level_data.h"
#include "gameplay/levels/gate_level_data.h"
#include "gameplay/road/i_level_initable.h"

namespace Virelo {
namespace {

// One row of the test's table: the template to place, the level data to give it, and what its
// label must then show. The gate flag decides whether Place casts type to GateType or to
// BoosterType, so the two must agree in each row.
struct IconCase {
    const char* templateName;
    bool gate;
    int type;  // a GateType or a BoosterType
    OperationType operation;
    float value;
    // Empty for the stat and money rows. The rows that give a character or a weapon put the item's
    // id here and expect a sprite of the same name in icon.
    const char* explicitId;
    const char* icon;
    // An empty string means that no value is expected beside the icon, which also selects the
    // check that the icon stands centred alone.
    const char* shownValue;
};

class GatePartsTest : public GameStartTest {
protected:
    void SetUp() override {
        // An ASSERT that fails inside StartTheGame returns from that helper only, so the failure
        // has to be asked for here before the world is stepped any further.
        StartTheGame();
        if (HasFatalFailure()) return;
        StepSeconds(3.0);
    }

    // Builds one object from a row: instantiates the template, fills the matching kind of level
    // data and passes it to Init. Null means that the template was not found or carries no
    // pickable that a level can initialise; the test asserts on that.
    static Engine::GameObject* Place(const IconCase& c) {
        Engine::GameObject* object = Engine::TemplateLibrary::Instantiate(c.templateName);
        if (object == nullptr) return nullptr;
        // The component is fetched as a PickableRoadObject and the interface is then looked up at
        // run time. A missing component gives null here too, since dynamic_cast of a null pointer
        // yields null.
        auto* initable = dynamic_cast<ILevelInitable*>(object->GetComponent<PickableRoadObject>());
        if (initable == nullptr) return nullptr;
        PickableLevelData* data = nullptr;
        // Both kinds are declared outside the branches, so data still points at a living object
        // when Init is called, whichever branch set it.
        GateLevelData gate;
        BoosterLevelData booster;
        if (c.gate) {
            gate.gateType = static_cast<GateType>(c.type);
            data = &gate;
        } else {
            booster.boosterType = static_cast<BoosterType>(c.type);
            data = &booster;
        }
        data->id = "placed";
        data->operationType = c.operation;
        data->numericalValue = c.value;
        data->explicitId = c.explicitId;
        // Set for every row, though only the rows that give characters show it, as "x3"; their
        // numerical value is 0.
        data->charactersAmount = 3;
        initable->Init(*data);
        return object;
    }

    // Depth-first search that tests the root itself before its children and returns the first
    // match, or null when the whole subtree has none.
    static Engine::Transform* Named(Engine::Transform* root, const std::string& name) {
        if (root->gameObject()->name() == name) return root;
        for (Engine::Transform* child : root->children()) {
            if (Engine::Transform* found = Named(child, name)) return found;
        }
        return nullptr;
    }

    // The rect's left and right edge along its row, in the row's own frame (labels face the squad, so the
    // world's x may run the other way).
    static glm::vec2 Span(Engine::Transform* row, Engine::Transform* child) {
        // Corners 0 and 2 are opposite ones, so their x values bound the rect. The result's x is
        // the left edge and its y the right edge. The cast is unchecked: child must really have a
        // RectTransform.
        const auto corners = static_cast<Engine::RectTransform*>(child)->GetWorldCorners();
        return {row->InverseTransformPoint(corners[0]).x, row->InverseTransformPoint(corners[2]).x};
    }
};

TEST_F(GatePartsTest, EachGateAndBoosterShowsTheIconOfWhatItChangesBesideItsValue) {
    using Op = OperationType;
    // The rows fix the text format too: 20 shows as "+20" and 1.5 as "X1.5", without trailing
    // zeros. A multiplier has a capital X, a character count a small one.
    const IconCase cases[] = {
        {"Gate Stat", true, static_cast<int>(GateType::Health), Op::Plus, 20, "", "icon_health", "+20"},
        {"Gate Stat", true, static_cast<int>(GateType::Damage), Op::Multiply, 1.5f, "", "icon_damage",
         "X1.5"},
        {"Gate Stat", true, static_cast<int>(GateType::FireRate), Op::Minus, 2, "", "icon_fire_rate", "-2"},
        {"Gate Stat", true, static_cast<int>(GateType::Range), Op::Divide, 2, "", "icon_range", "/2"},
        {"Gate Money", true, static_cast<int>(GateType::Money), Op::Plus, 20, "", "icon_cash", "+20"},
        {"Gate Give", true, static_cast<int>(GateType::GiveCharacter), Op::Plus, 0, "character_ranger",
         "character_ranger", "x3"},
        {"Gate Give", true, static_cast<int>(GateType::GiveWeapon), Op::Plus, 0, "gun_shotgun", "gun_shotgun",
         ""},
        {"Booster Stat", false, static_cast<int>(BoosterType::Health), Op::Plus, 5, "", "icon_health", "+5"},
        {"Booster Stat", false, static_cast<int>(BoosterType::Damage), Op::Multiply, 2, "", "icon_damage",
         "X2"},
        {"Booster Stat", false, static_cast<int>(BoosterType::FireRate), Op::Plus, 0.5f, "", "icon_fire_rate",
         "+0.5"},
        {"Booster Stat", false, static_cast<int>(BoosterType::Range), Op::Minus, 1, "", "icon_range", "-1"},
        {"Booster Character", false, static_cast<int>(BoosterType::GiveCharacter), Op::Plus, 0,
         "character_drone", "character_drone", "x3"},
        {"Booster Weapon", false, static_cast<int>(BoosterType::GiveWeapon), Op::Plus, 0, "gun_rifle",
         "gun_rifle", ""},
    };
    for (const IconCase& c : cases) {
        // The checks below are the same lines for every row, so the trace adds the template and
        // icon to a failure message to tell which row broke.
        SCOPED_TRACE(std::string(c.templateName) + " " + c.icon);
        Engine::GameObject* object = Place(c);
        ASSERT_NE(object, nullptr);
        Step();  // the labels' layout pass
        // The search starts at the object just placed, so labels of objects from earlier rows,
        // which the loop leaves in the world, are not found by mistake.
        Engine::Transform* row = Named(object->transform(), "Icon And Value");
        ASSERT_NE(row, nullptr);
        Engine::Transform* iconObject = Named(row, "Icon");
        ASSERT_NE(iconObject, nullptr);
        const auto* icon = iconObject->gameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
        EXPECT_EQ(icon->sprite, c.icon);

        // A Text must exist under the row even for the weapon rows, where it is expected to hold
        // an empty string.
        const auto* value = row->gameObject()->GetComponentsInChildren<Engine::Text>(true).front();
        EXPECT_EQ(value->text(), c.shownValue);
        const glm::vec2 iconSpan = Span(row, iconObject);
        // Right edge minus left edge, in the row's units. A mirrored label would give a negative
        // width and fail here as well.
        EXPECT_GT(iconSpan.y - iconSpan.x, 30.0f) << "an icon of a readable size";
        if (std::string(c.shownValue).empty()) {
            // The middle is half the sum of the edges, so a sum near 0 means centred on the row's
            // origin: edges at -20 and 20 pass. The tolerance of 1 on the sum allows the middle to
            // be off by 0.5.
            EXPECT_NEAR(iconSpan.x + iconSpan.y, 0.0f, 1.0f) << "alone, the icon is centred";
        } else {
            const glm::vec2 valueSpan = Span(row, value->transform());
            EXPECT_LE(iconSpan.y, valueSpan.x) << "the icon stands left of the value, not over it";
            // Only the outer edges count here, the icon's left and the value's right: -50 and 50
            // are centred however the space between is shared.
            EXPECT_NEAR(iconSpan.x + valueSpan.y, 0.0f, 1.0f) << "the pair is centred";
        }
    }
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

}  // namespace
}  // namespace Virelo
