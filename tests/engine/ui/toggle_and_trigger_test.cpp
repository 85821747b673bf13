/*
 * Drives a Toggle and an EventTrigger with queued clicks, to check which object handles a click
 * and which callbacks run. QueueClick only queues the click; the Step() after it lets the
 * EventSystem made in SetUp deliver it. The listeners write into locals of the test, which are
 * compared after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;

// Holds the EventSystem and an overlay canvas. Panels made under the canvas without a position are
// centred on the screen, which is where ClickCentre() aims.
class ToggleAndTriggerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas_ = OverlayCanvas();
    }
    void ClickCentre() {
        system_->QueueClick({200, 150});  // the 400 x 300 screen's centre
        Step();
    }
    EventSystem* system_ = nullptr;
    GameObject* canvas_ = nullptr;
};

TEST_F(ToggleAndTriggerTest, AToggleFlipsOnClickShowsItsCheckmarkAndTellsListeners) {
    GameObject* object = Panel("Toggle", canvas_, {100, 40});
    object->AddComponent<Image>();
    auto* toggle = object->AddComponent<Toggle>();
    GameObject* check = Panel("Check", object, {20, 20});
    toggle->graphic = check->AddComponent<Image>();
    // Puts the toggle in a known off state before the listener is added, so that the first click
    // has to turn it on.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    ClickCentre();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic->enabled());
    // The checkmark is now shown and covers the centre, so this click lands on the child and has
    // to reach the Toggle on its parent.
    ClickCentre();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->graphic->enabled());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    toggle->SetIsOnWithoutNotify(true);  // restoring a saved value fires nothing
    toggle->SetIsOn(true);               // no change, no event
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(toggle->graphic->enabled());

    // A click on a toggle that is not interactable must change neither the state nor the list of
    // heard values.
    toggle->interactable = false;
    ClickCentre();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ToggleAndTriggerTest, ATriggerCallsItsEntriesAndKeepsPointerEventsFromItsParents) {
    GameObject* parent = Panel("Parent", canvas_, {200, 200});
    parent->AddComponent<Image>();
    int parentClicks = 0;
    parent->AddComponent<Button>()->onClick.AddListener([&] { ++parentClicks; });
    GameObject* child = Panel("Child", parent, {100, 40});
    child->AddComponent<Image>();
    auto* trigger = child->AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData& data) {
        heard.push_back("down at " + std::to_string(static_cast<int>(data.position.x)));
    });
    // Only down and up have entries. A click entry is left out on purpose, because the checks
    // below depend on its absence.
    trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { heard.push_back("up"); });

    ClickCentre();
    EXPECT_EQ(heard, (std::vector<std::string>{"down at 200", "up"}));
    EXPECT_FALSE(trigger->HasEntry(EventTriggerType::PointerClick));
    EXPECT_EQ(parentClicks, 0) << "the trigger is the nearest click handler, even with no click entry";

    // The child spans x 150 to 250 and the parent 100 to 300, so x = 120 meets the parent alone.
    // This shows that the button does work and that the child was what kept the earlier click from
    // it.
    system_->QueueClick({120, 150});  // the parent outside the child
    Step();
    EXPECT_EQ(parentClicks, 1);
}

}  // namespace
}  // namespace EngineTest
