// Fixture for floating texts: a test world with the tween runner, a controller on its own object (not yet
// initialised) and one template per kind of behaviour:
//   "Probe"     a base behaviour that also notes the multiplier it was given
//   "Damage"    FloatingTextBehavior: local scale 2, drifts (0, 2, 0) in 1 s, pops in over 0.5 s
//   "Hit"       FloatingTextHitBehavior: settles 0.2 s after the spawn over 0.3 s, gone 0.25 s after that
//   "Upgrade"   FloatingTextUpgradesBehavior: container pops in 0.5 s, fades in 1 s, moves (0, 3, 0) in 1 s
//   "Follower"  FollowingTextBehavior: pops in over 0.5 s from its local scale 1
// Frames are 0.05 s, so every time above is a whole number of frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/ui/rect_transform.h"
#include "framework/floating_text/floating_text_behavior.h"
#include "framework/floating_text/floating_text_controller.h"
#include "framework/floating_text/floating_text_hit_behavior.h"
#include "framework/floating_text/floating_text_upgrades_behavior.h"
#include "framework/floating_text/following_text_behavior.h"
#include "framework/tween/tween.h"
#include "support/test_world.h"

namespace FrameworkTest {

class ProbeText : public Virelo::FloatingTextBaseBehavior {
    ENGINE_COMPONENT(ProbeText, "FrameworkTest.ProbeText")
public:
    float multiplier = 0.0f;
    void Activate(std::string_view text, float scaleMultiplier, const Engine::Color& color) override {
        multiplier = scaleMultiplier;
        FloatingTextBaseBehavior::Activate(text, scaleMultiplier, color);
    }
};

class FloatingTextTest : public ::testing::Test {
protected:
    FloatingTextTest() : world_(0.05) {}

    void SetUp() override {
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        Engine::TemplateLibrary::Clear();
        Register("Probe", [](Engine::GameObject* root) { WithText<ProbeText>(root); });
        Register("Damage", [](Engine::GameObject* root) {
            root->transform()->SetLocalScale(glm::vec3(2.0f));
            auto* behavior = WithText<Virelo::FloatingTextBehavior>(root);
            behavior->offset = {0.0f, 2.0f, 0.0f};
            behavior->time = 1.0f;
            behavior->scaleTime = 0.5f;
        });
        Register("Hit", [](Engine::GameObject* root) {
            auto* behavior = root->AddComponent<Virelo::FloatingTextHitBehavior>();
            behavior->floatingText = Child(root, "Label")->AddComponent<Engine::Text>();
            behavior->delay = 0.2f;
            behavior->time = 0.3f;
            behavior->disableDelay = 0.25f;
            behavior->startScale = 1.5f;
            behavior->scaleTime = 0.3f;
        });
        Register("Upgrade", [](Engine::GameObject* root) {
            auto* behavior = root->AddComponent<Virelo::FloatingTextUpgradesBehavior>();
            Engine::GameObject* container = Child(root, "Container");
            behavior->containerTransform = Engine::Ref<Engine::Transform>(container, container->transform());
            behavior->containerCanvasGroup = container->AddComponent<Engine::CanvasGroup>();
            behavior->iconImage = Child(container, "Icon")->AddComponent<Engine::Image>();
            behavior->floatingText = Child(container, "Label")->AddComponent<Engine::Text>();
            behavior->offset = {0.0f, 3.0f, 0.0f};
            behavior->time = 1.0f;
            behavior->scaleTime = 0.5f;
            behavior->fadeTime = 1.0f;
        });
        Register("Follower", [](Engine::GameObject* root) {
            WithText<Virelo::FollowingTextBehavior>(root)->scaleTime = 0.5f;
        });
        controller_ =
            Engine::GameObject::Create("Floating Texts")->AddComponent<Virelo::FloatingTextController>();
    }
    void TearDown() override { Engine::TemplateLibrary::Clear(); }

    void InitWith(std::initializer_list<std::pair<const char*, const char*>> kinds) {
        for (const auto& [name, behaviorTemplate] : kinds)
            controller_->floatingTextCases.emplace_back(name, behaviorTemplate);
        controller_->Init();
    }
    void Step(int frames = 1) { world_.Step(frames); }
    void StepSeconds(double seconds) { world_.StepSeconds(seconds); }
    Engine::LogCapture& log() { return world_.log(); }
    static Engine::Text* TextOf(const Virelo::FloatingTextHandle& handle) {
        return handle.Get()->gameObject()->GetComponentInChildren<Engine::Text>(true);
    }

    EngineTest::TestWorld world_;
    Virelo::FloatingTextController* controller_ = nullptr;

private:
    static void Register(const char* name, Engine::TemplateBuilder builder) {
        Engine::TemplateLibrary::Register<Engine::RectTransform>(name, std::move(builder));
    }
    static Engine::GameObject* Child(Engine::GameObject* parent, const char* name) {
        return Engine::GameObject::CreateWithTransform<Engine::RectTransform>(name, parent->transform());
    }
    template <typename Behavior>
    static Behavior* WithText(Engine::GameObject* root) {
        auto* behavior = root->AddComponent<Behavior>();
        behavior->textRef = root->AddComponent<Engine::Text>();
        return behavior;
    }
};

}  // namespace FrameworkTest
