// The shipped start-up: from the first scene, through the loading screen, to the game scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "framework/loading/game_loading.h"
#include "framework/loading/loading_graphics.h"
#include "framework/startup/initializer.h"
#include "framework/tween/tween.h"
#include "game_start_test.h"

namespace Virelo {
namespace {

class StartupSceneTest : public GameStartTest {
protected:
    // When StartTheGame fails fatally here, GoogleTest skips the test body, so the body needs no
    // check of its own.
    void SetUp() override { StartTheGame(); }
};

TEST_F(StartupSceneTest, LoadsTheGameSceneAndTheLoadingScreenFadesAway) {
    // The screen is looked up by name again at each later check, because the object is expected to
    // be gone by the end and this pointer must not be used then.
    Engine::GameObject* screen = Engine::GameObject::Find("Loading Screen");
    ASSERT_NE(screen, nullptr);
    const auto* label = screen->GetComponent<LoadingGraphics>()->loadingText;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Loading..");
    EXPECT_TRUE(log().Contains("[Save Controller]: Save is loaded!")) << "the save module ran at start-up";
    // Declared before the subscription, so it is destroyed after it and the handler's reference
    // stays valid for as long as the handler can run.
    std::vector<std::string> shown;
    Engine::Subscription watch = GameLoading::OnLoading().Subscribe(
        [&](float, const std::string& message) { shown.push_back(message); });

    StepSeconds(1.0);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Game") << "activated as soon as it loaded";
    EXPECT_NE(Engine::GameObject::Find("Loading Screen"), nullptr)
        << "kept over the game scene while loading";

    // This brings the time stepped to 2.5 seconds, by which the last loading message must have
    // come; the 0.7 seconds below leave room for the fade.
    StepSeconds(1.5);
    // back() on an empty vector is undefined, so the test stops here if no message was heard.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Done");
    StepSeconds(0.7);
    EXPECT_EQ(Engine::GameObject::Find("Loading Screen"), nullptr) << "removed once faded";
    Engine::GameObject* initializer = Initializer::InitializerObject();
    ASSERT_NE(initializer, nullptr);
    EXPECT_TRUE(initializer->keptAcrossLoads());
    EXPECT_TRUE(Tween::IsRunning());
    EXPECT_NE(initializer->transform()->Find("EventSystem"), nullptr);
}

}  // namespace
}  // namespace Virelo
