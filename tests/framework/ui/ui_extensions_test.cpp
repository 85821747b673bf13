/*
 * Checks pointer listeners and simulated button clicks against an event system in a test world.
 * The listener test sends events straight to an object and reads back the strings its listeners
 * noted. The click tests start a click, step frames and watch the selection and the click count,
 * with the time scale deciding which parts may move on. Their fixture creates the event system
 * before the button, so a test only has to start the click and step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_test.h"
#include "framework/ui/ui_extensions.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Engine::EventTriggerType;
using Engine::GameObject;
using Virelo::UIExtensions;

TEST(UIExtensionsTest, PointerListenersShareOneTriggerAndHearOnlyTheirType) {
    EngineTest::TestWorld world;
    auto* events = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    GameObject* button = GameObject::CreateWithTransform<Engine::RectTransform>("Button", nullptr);
    auto* image = button->AddComponent<Engine::Image>();
    std::vector<std::string> heard;
    UIExtensions::AddPointerListener(button, EventTriggerType::PointerClick,
                                     [&](Engine::PointerEventData&) { heard.push_back("object click"); });
    UIExtensions::AddPointerListener(image, EventTriggerType::PointerClick,
                                     [&](Engine::PointerEventData&) { heard.push_back("component click"); });
    UIExtensions::AddPointerListener(image, EventTriggerType::PointerUp,
                                     [&](Engine::PointerEventData&) { heard.push_back("up"); });
    // The cast gives the null a type, as the function is called with objects as well as
    // components. The call must do nothing, which the exact list after the click confirms.
    UIExtensions::AddPointerListener(static_cast<GameObject*>(nullptr), EventTriggerType::PointerClick,
                                     [&](Engine::PointerEventData&) { heard.push_back("nobody"); });

    // One listener came in through the object and two through its image, so a single trigger means
    // that a component resolves to its own object and an existing trigger is reused.
    EXPECT_EQ(button->GetComponents<Engine::EventTrigger>().size(), 1u);
    events->SendClick(button);
    EXPECT_EQ(heard, (std::vector<std::string>{"object click", "component click"}));
    events->SendPointerUp(button);
    EXPECT_EQ(heard.back(), "up");
}

// A simulated tap on a button: a test world with the tween runner, an event system and one button that
// counts its clicks.
class SimulateClickTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        events_ = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        object_ = GameObject::CreateWithTransform<Engine::RectTransform>("Button", nullptr);
        button_ = object_->AddComponent<Engine::Button>();
        button_->onClick.AddListener([this] { ++clicks_; });
    }

    Engine::EventSystem* events_ = nullptr;
    GameObject* object_ = nullptr;
    Engine::Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(SimulateClickTest, SelectsAtOnceClicksAFrameLaterEvenWhenPausedAndDeselectsInScaledTime) {
    // At scale 0 scaled time stands still, so whatever still happens below runs on frames or
    // unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    UIExtensions::SimulateClick(button_);
    EXPECT_EQ(events_->currentSelectedGameObject(), object_);
    EXPECT_EQ(clicks_, 0);
    Step();
    EXPECT_EQ(clicks_, 0) << "not in the first frame";
    Step();
    EXPECT_EQ(clicks_, 1) << "the frame after, in unscaled time";
    StepSeconds(1.0);
    EXPECT_EQ(events_->currentSelectedGameObject(), object_) << "the deselection waits on scaled time";

    Engine::Time::SetTimeScale(1.0f);
    // Scaled time starts to count only here: at 0.15 s the button is still selected, at 0.15 + 0.1
    // = 0.25 s it no longer is, so the delay ends between the two.
    StepSeconds(0.15);
    EXPECT_EQ(events_->currentSelectedGameObject(), object_);
    StepSeconds(0.1);
    EXPECT_EQ(events_->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(SimulateClickTest, AButtonGoneBeforeItsFrameIsNotClickedAndNoEventSystemIsNeeded) {
    UIExtensions::SimulateClick(button_);
    // The button goes while its click is still pending. Three steps are more than the two a click
    // needs, so a late click would be counted.
    Engine::Object::Destroy(object_);
    Step(3);
    EXPECT_EQ(clicks_, 0);

    Engine::Object::Destroy(events_->gameObject());
    GameObject* other = GameObject::CreateWithTransform<Engine::RectTransform>("Other", nullptr);
    int otherClicks = 0;
    auto* otherButton = other->AddComponent<Engine::Button>();
    otherButton->onClick.AddListener([&] { ++otherClicks; });
    Step();
    UIExtensions::SimulateClick(otherButton);
    // The null call must neither fail nor disturb the click already under way. The 0.5 s that
    // follow also outlast the deselection delay, here with no event system to deselect in.
    UIExtensions::SimulateClick(nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(otherClicks, 1);
}

}  // namespace
}  // namespace FrameworkTest
