// World-space buttons picked by a ray from the main camera through the middle of the screen: which of
// the hit buttons is pressed, the reach of the ray, the press and release, and registration.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/fake_screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "framework/tween/tween_test.h"
#include "framework/ui/world_space_button.h"
#include "framework/ui/world_space_raycaster.h"

namespace FrameworkTest {
namespace {

using Engine::GameObject;
using Virelo::WorldSpaceButton;
using Virelo::WorldSpaceRaycaster;

// The clicks are noted in journal_, which is inherited through TweenTest.
class WorldSpaceRaycasterTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // kCentre is half of this size, so the two have to change together.
        tw().platform().screen->SetSize(1080, 1920);
        GameObject::Create("Camera")->AddComponent<Engine::Camera>();  // at the origin, looking along +z
    }

    // A button at the position with a box of the given edge, noting its clicks by name.
    WorldSpaceButton* MakeButton(const std::string& name, glm::vec3 position, float edge = 1.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<Engine::Button>();
        object->AddComponent<Engine::BoxCollider>(glm::vec3(edge))->SetIsTrigger(true);
        auto* button = object->AddComponent<WorldSpaceButton>();
        // The name is captured by value because the listener is called long after MakeButton has
        // returned.
        button->AddListener([this, name] { journal_.push_back(name); });
        return button;
    }

    static constexpr glm::vec2 kCentre{540.0f, 960.0f};
};

TEST_F(WorldSpaceRaycasterTest, TheHitButtonWhosePositionIsNearestTheCameraIsClicked) {
    struct Case {
        const char* name;
        glm::vec3 first;
        float firstEdge;
        glm::vec3 second;
        float secondEdge;
        std::string clicked;
    };
    // In the third case the box of edge 30 at z = 20 spans z from 5 to 35, so its face lies before
    // the small box's at 9.5, yet the positions 20 and 10 decide for the second. In the last case
    // the first box covers x from 2.5 to 3.5 and misses the ray at x = 0, so being nearer does not
    // help it.
    const Case cases[] = {
        {"the nearer one, registered second", {0, 0, 10}, 1.0f, {0, 0, 5}, 1.0f, "second"},
        {"equals: the first registered", {0, 0, 5}, 1.0f, {0, 0, 5}, 1.0f, "first"},
        // The big box's face is hit first, but its position is the farther one.
        {"by position, not by hit", {0, 0, 20}, 30.0f, {0, 0, 10}, 1.0f, "second"},
        {"one off the ray", {3, 0, 5}, 1.0f, {0, 0, 8}, 1.0f, "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldSpaceButton* first = MakeButton("first", c.first, c.firstEdge);
        WorldSpaceButton* second = MakeButton("second", c.second, c.secondEdge);
        journal_.clear();
        EXPECT_TRUE(WorldSpaceRaycaster::RaycastClick(kCentre));
        // Frames pass before the journal is read, so a click that arrives later than the raycast
        // is counted, and a click on the other button would show up too.
        Step(3);
        EXPECT_EQ(journal_, (std::vector<std::string>{c.clicked}));
        Engine::Object::Destroy(first->gameObject());
        Engine::Object::Destroy(second->gameObject());
        // Both buttons are destroyed and a frame is stepped, so that the next case meets only its
        // own pair.
        Step();
    }
}

TEST_F(WorldSpaceRaycasterTest, NothingHitIsFalse) {
    EXPECT_FALSE(WorldSpaceRaycaster::RaycastClick(kCentre)) << "no buttons";
    // With an edge of 1 the front face is at z = 100.5, so the ray must end short of that. The
    // other button covers x from 3.5 to 4.5 and is within reach but beside the ray.
    MakeButton("far", {0, 0, 101});
    MakeButton("aside", {4, 0, 5});
    Engine::PointerEventData data;
    data.position = kCentre;
    EXPECT_FALSE(WorldSpaceRaycaster::RaycastClick(kCentre));
    EXPECT_FALSE(WorldSpaceRaycaster::PointerDown(data));
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), nullptr);
    Step(3);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(WorldSpaceRaycasterTest, APressIsReleasedAndClickedByTheNextPointerUpOnly) {
    WorldSpaceButton* button = MakeButton("button", {0, 0, 5});
    Engine::PointerEventData data;
    data.position = kCentre;
    ASSERT_TRUE(WorldSpaceRaycaster::PointerDown(data));
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), button);
    EXPECT_TRUE(button->button()->isPointerDown());
    EXPECT_TRUE(journal_.empty()) << "a press alone does not click";

    // Unlike the raycast tests, no frame is stepped here: the release itself has to click.
    WorldSpaceRaycaster::PointerUp(data);
    EXPECT_FALSE(button->button()->isPointerDown());
    EXPECT_EQ(journal_, (std::vector<std::string>{"button"}));
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), nullptr);
    WorldSpaceRaycaster::PointerUp(data);
    EXPECT_EQ(journal_.size(), 1u) << "nothing is pressed any more";

    ASSERT_TRUE(WorldSpaceRaycaster::PointerDown(data));
    // The button goes between press and release. The raycaster still has a press to answer for,
    // and the release must notice that its target is gone rather than use it.
    Engine::Object::Destroy(button->gameObject());
    Step();
    WorldSpaceRaycaster::PointerUp(data);
    EXPECT_EQ(journal_.size(), 1u) << "a pressed button that went is not released";
}

TEST_F(WorldSpaceRaycasterTest, ButtonsAreRegisteredOnceWhileEnabled) {
    WorldSpaceButton* button = MakeButton("button", {0, 0, 5});
    // MakeButton's component has already registered itself, so this is a duplicate and must not
    // add a second entry.
    WorldSpaceRaycaster::Register(button);
    ASSERT_EQ(WorldSpaceRaycaster::Buttons().size(), 1u);

    // Disabling takes the button off the list and enabling puts it back, without any call to
    // Register from here.
    button->SetEnabled(false);
    EXPECT_TRUE(WorldSpaceRaycaster::Buttons().empty());
    EXPECT_FALSE(WorldSpaceRaycaster::RaycastClick(kCentre));
    button->SetEnabled(true);
    EXPECT_EQ(WorldSpaceRaycaster::Buttons().size(), 1u);
    EXPECT_TRUE(WorldSpaceRaycaster::RaycastClick(kCentre));

    // Only the collider is switched off while the button component stays enabled, so this miss
    // comes from the hit test and not from the registration.
    button->boxCollider()->SetEnabled(false);
    EXPECT_FALSE(WorldSpaceRaycaster::RaycastClick(kCentre)) << "a disabled collider is not hit";
}

}  // namespace
}  // namespace FrameworkTest
