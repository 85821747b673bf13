/*
 * Feeds pointer input to the UI event system and checks which objects receive which events, and in
 * what order. Probes append "name:event" strings to the fixture's single log, so one expected list
 * fixes both the receiver and the sequence. Queued actions and input injected into the input layer
 * take effect at the next Step, while SendClick delivers to a given object without one. Several
 * tests queue more than one click before a single Step, to show that a handler's changes already
 * count for the click after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;

// Records every pointer event it gets, by name.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IDragHandler,
              public IEndDragHandler {
    ENGINE_COMPONENT(Probe, "EngineTest.Probe")
public:
    // Borrowed from the fixture and dereferenced without a check, so it has to be set before the
    // first event arrives; Target does this as it adds the probe.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
    void OnDrag(PointerEventData&) override { log->push_back(name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(name() + ":enddrag"); }
};

class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas_ = OverlayCanvas();
    }
    // An image with a probe; the screen is 400 x 300, so the canvas centre is (200, 150).
    GameObject* Target(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 at = {}) {
        GameObject* object = Panel(name, parent, size, at);
        object->AddComponent<Image>();
        object->AddComponent<Probe>()->log = &log_;
        return object;
    }
    // A full-screen page over a full-screen target "Under"; its centred close button counts its clicks and
    // turns the page's raycaster off, as a page that starts hiding does.
    void PageWhoseCloseButtonTurnsItsRaycasterOff(int* clicks) {
        // The page carries its own Canvas and GraphicRaycaster, so the close button can take the
        // whole page out of hit testing while the outer canvas goes on receiving clicks.
        GameObject* page = Panel("Page", canvas_, {400, 300});
        page->AddComponent<Canvas>();
        auto* pageRaycaster = page->AddComponent<GraphicRaycaster>();
        // Created after the page, this target would lie on top of it; moving it to first sibling
        // puts it underneath.
        Target("Under", canvas_, {400, 300})->transform()->SetAsFirstSibling();
        GameObject* close = Panel("Close", page, {50, 50});
        close->AddComponent<Image>();
        // The listener runs long after this function has returned, so it captures both pointers by
        // value. The counter behind clicks must live until the last Step of the test.
        close->AddComponent<Button>()->onClick.AddListener([clicks, pageRaycaster] {
            ++*clicks;
            pageRaycaster->SetEnabled(false);
        });
    }
    EventSystem* system_ = nullptr;
    GameObject* canvas_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(EventSystemTest, APressGoesToTheTopmostTargetAndBubblesToTheNearestHandler) {
    Target("Back", canvas_, {200, 200});
    GameObject* button = Target("Button", canvas_, {100, 40});
    GameObject* label = Panel("Label", button, {80, 30});
    label->AddComponent<Image>();  // no handler of its own: the press bubbles to the button
    // Added last, this one lies over the button at the same place and has a probe of its own. With
    // raycastTarget off the press passes through it, so no "Hidden" entry may appear in the log.
    GameObject* hidden = Target("Hidden", canvas_, {100, 40});
    hidden->GetComponent<Image>()->raycastTarget = false;

    system_->QueueClick({200, 150});
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"Button:down", "Button:up", "Button:click"}));

    log_.clear();
    // Back covers x 100 to 300 and the button x 150 to 250, so x 120 meets only the back panel.
    system_->QueueClick({120, 150});  // outside the button, inside the back panel
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(EventSystemTest, RotatedAndClippedTargetsAreHitWhereTheyAreDrawn) {
    GameObject* bar = Target("Bar", canvas_, {200, 20});
    Rect(bar)->SetLocalEulerAngles({0, 0, 90});  // now 20 wide, 200 tall
    // Turned, the bar covers about x 190 to 210 and y 50 to 250. The first click is inside that
    // but outside the unrotated shape, the second is the reverse: inside the old x 100 to 300 and
    // off the turned bar. One set of events therefore proves the rotation is used.
    system_->QueueClick({200, 230});
    system_->QueueClick({260, 150});
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"Bar:down", "Bar:up", "Bar:click"}));
}

TEST_F(EventSystemTest, ASecondQueuedClickSeesTheRaycasterTurnedOffByTheFirst) {
    int clicks = 0;
    PageWhoseCloseButtonTurnsItsRaycasterOff(&clicks);

    // Both clicks are queued before the Step, so the second is already waiting when the first
    // one's handler turns the raycaster off.
    system_->QueueClick({200, 150});
    system_->QueueClick({200, 150});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"Under:down", "Under:up", "Under:click"}));
}

// Each queued click is hit-tested against the screen as the previous click's handler left it, whether the
// handler moved the button through its rect, moved it directly (as a tween does) or hid it.
TEST_F(EventSystemTest, TheNextQueuedClickSeesWhatTheLastHandlerChanged) {
    Target("Under", canvas_, {400, 300});
    GameObject* button = Panel("Button", canvas_, {50, 50});
    button->AddComponent<Image>();
    int clicks = 0;
    // The 50 wide button starts at x 175 to 225. Its first click moves it to 275 to 325, its
    // second to 75 to 125, and its third hides it. Of the six clicks below, the first, third and
    // fifth hit it and the others reach Under.
    button->AddComponent<Button>()->onClick.AddListener([&] {
        ++clicks;
        if (clicks == 1) Rect(button)->SetAnchoredPosition({100, 0});
        if (clicks == 2) button->transform()->SetLocalPosition({-100, 0, 0});
        if (clicks == 3) button->SetActive(false);
    });

    system_->QueueClick({200, 150});
    system_->QueueClick({200, 150});  // the button has moved right: the click falls through
    system_->QueueClick({300, 150});
    system_->QueueClick({300, 150});  // moved directly to the left this time
    system_->QueueClick({100, 150});
    system_->QueueClick({100, 150});  // hidden
    Step();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(log_,
              (std::vector<std::string>{"Under:down", "Under:up", "Under:click", "Under:down", "Under:up",
                                        "Under:click", "Under:down", "Under:up", "Under:click"}));
}

TEST_F(EventSystemTest, TwoRealClicksInOneFrameAreReplayedOneAtATime) {
    int clicks = 0;
    PageWhoseCloseButtonTurnsItsRaycasterOff(&clicks);

    // These go through the input layer, not the event system's own queue. Both press and release
    // pairs fall in one frame, so they must be kept as separate actions in order and not merged
    // into one state per frame.
    for (int i = 0; i < 2; ++i) {
        Input::InjectPointerDown({200, 150});
        Input::InjectPointerUp({200, 150});
    }
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"Under:down", "Under:up", "Under:click"}))
        << "the second click falls through to what is under the turned-off page";
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameObjectAndNoDrag) {
    Target("Left", canvas_, {100, 100}, {-100, 0});
    Target("Right", canvas_, {100, 100}, {100, 0});

    // The pointer travels 200 units, far below this threshold, so the click is missing only
    // because the release is over another object.
    system_->dragThreshold = 1000.0f;  // the move across is not a drag here
    system_->Queue({PointerActionType::Down, {100, 150}, {}});
    system_->Queue({PointerActionType::Up, {300, 150}, {}});
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"Left:down", "Left:up"})) << "the up goes to the press";

    log_.clear();
    system_->dragThreshold = 5.0f;
    // A move of 20 units passes the threshold of 5. The release is still over Left, which covers x
    // 50 to 150, so it is the drag alone that cancels the click; the up comes before the end of
    // the drag.
    system_->Queue({PointerActionType::Down, {100, 150}, {}});
    system_->Queue({PointerActionType::Move, {120, 150}, {}});
    system_->Queue({PointerActionType::Up, {120, 150}, {}});
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"Left:down", "Left:drag", "Left:up", "Left:enddrag"}));

    log_.clear();
    // Child has no handler, so the click bubbles to Right. It arrives without a down or an up, and
    // without a Step.
    system_->SendClick(Panel("Child", GameObject::Find("Right"), {1, 1}));
    EXPECT_EQ(log_, (std::vector<std::string>{"Right:click"}));
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrLetThePointerThrough) {
    Target("Under", canvas_, {400, 300});
    GameObject* dialog = Panel("Dialog", canvas_, {400, 300});
    dialog->AddComponent<Image>();
    int clicks = 0;
    dialog->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    auto* group = dialog->AddComponent<CanvasGroup>();

    group->interactable = false;  // disabled, but still in the way
    system_->QueueClick({200, 150});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log_.empty());

    group->blocksRaycasts = false;  // now the pointer reaches what is behind
    system_->QueueClick({200, 150});
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"Under:down", "Under:up", "Under:click"}));

    log_.clear();
    canvas_->GetComponent<Canvas>()->SetEnabled(false);  // a disabled canvas takes nothing
    system_->QueueClick({200, 150});
    Step();
    EXPECT_TRUE(log_.empty());
}

TEST_F(EventSystemTest, ADisabledHandlerTakesNoClicks) {
    GameObject* target = Target("Target", canvas_, {100, 100});
    // The probe is the target's only handler and the image still takes raycasts, so an empty log
    // shows that disabled components are passed over.
    target->GetComponent<Probe>()->SetEnabled(false);
    system_->QueueClick({200, 150});
    Step();
    EXPECT_TRUE(log_.empty());
}

TEST_F(EventSystemTest, ButtonTintFollowsItsState) {
    GameObject* object = Panel("Button", canvas_, {100, 100});
    auto* image = object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    // With no fade the tint reaches each state's colour within the single Step that follows the
    // change.
    button->colors.fadeDuration = 0.0f;
    button->colors.highlightedColor = Color::Yellow;
    button->colors.pressedColor = Color::Red;
    button->colors.disabledColor = Color::Blue;
    Step();
    EXPECT_EQ(image->tint(), Color::White);

    system_->Queue({PointerActionType::Move, {200, 150}, {}});
    Step();
    EXPECT_EQ(image->tint(), Color::Yellow);
    system_->Queue({PointerActionType::Down, {200, 150}, {}});
    Step();
    EXPECT_EQ(image->tint(), Color::Red);
    system_->Queue({PointerActionType::Up, {200, 150}, {}});
    // Set before the queued release is processed. The pointer is still over the button, and the
    // disabled colour has to win over the highlighted one.
    button->interactable = false;
    Step();
    EXPECT_EQ(image->tint(), Color::Blue);

    // With a fade, the tint is part way there after one frame.
    button->interactable = true;
    button->colors.fadeDuration = 1.0f;
    Step();
    // The pointer has not moved, so the fade runs from Blue towards the highlighted Yellow. Red is
    // the channel in which the two differ in the direction tested.
    EXPECT_GT(image->tint().r, Color::Blue.r);
    EXPECT_LT(image->tint().r, Color::Yellow.r);

    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The button is interactable again here, so the count stays at 0 only because the listener is
    // gone.
    button->onClick.RemoveAllListeners();
    system_->SendClick(object);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace EngineTest
