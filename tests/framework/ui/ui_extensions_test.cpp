#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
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
    UIExtensions::AddPointerListener(static_cast<GameObject*>(nullptr), EventTriggerType::PointerClick,
                                     [&](Engine::PointerEventData&) { heard.push_back("nobody"); });

    EXPECT_EQ(button->GetComponents<Engine::EventTrigger>().size(), 1u);
    events->SendClick(button);
    EXPECT_EQ(heard, (std::vector<std::string>{"object click", "component click"}));
    events->SendPointerUp(button);
    EXPECT_EQ(heard.back(), "up");
}

}  // namespace
}  // namespace FrameworkTest
