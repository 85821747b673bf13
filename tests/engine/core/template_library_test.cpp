/*
 * Registers named builder functions and checks the objects made from them. A template can be
 * inspected through its prototype without waking any component, while Instantiate yields a live
 * copy whose hooks run at once. The library is static and shared between tests, so the fixture
 * clears it on both sides of each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/template_library.h"
#include "engine/ui/rect_transform.h"
#include "support/recorder.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::TemplateLibrary;

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this a leftover \"Crate\" would make the registration below fail as a duplicate.
        TemplateLibrary::Clear();
        TemplateLibrary::Register("Crate", [this](GameObject* root) {
            root->transform()->SetLocalPosition({1, 2, 3});
            root->AddComponent<Recorder>(&journal, "Crate");
            GameObject::Create("Lid", root);
        });
    }
    void TearDown() override { TemplateLibrary::Clear(); }
    Journal journal;
    TestWorld tw;
};

TEST_F(TemplateTest, InspectingDoesNotWakeAndCopiesTakeNameAndLocalTransform) {
    EXPECT_TRUE(TemplateLibrary::Carries<Recorder>("Crate"));
    EXPECT_FALSE(TemplateLibrary::Carries<Recorder>("Barrel"));
    // Carries looked at the template's components, yet no Awake was noted.
    EXPECT_TRUE(journal.empty());

    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* copy = TemplateLibrary::Instantiate("Crate", parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Crate");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    // The template's own position is taken as local to the parent: (10, 0, 0) + (1, 2, 3) = (11,
    // 2, 3).
    EXPECT_EQ(copy->transform()->position(), glm::vec3(11, 2, 3));
    EXPECT_NE(copy->transform()->Find("Lid"), nullptr);
    EXPECT_THAT(journal, ::testing::ElementsAre("Crate.Awake", "Crate.OnEnable"));
}

TEST_F(TemplateTest, DuplicateAndUnknownNamesAreErrors) {
    EXPECT_FALSE(TemplateLibrary::Register("Crate", [](GameObject*) {}));
    EXPECT_EQ(TemplateLibrary::Instantiate("Barrel"), nullptr);
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "already registered"));
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "No template named \"Barrel\""));
}

TEST_F(TemplateTest, AUiTemplatesPrototypeAndCopiesHaveARectAsTheirRoot) {
    // The type argument gives the root a RectTransform in place of the plain transform, which is
    // what makes the static_cast in the builder valid.
    TemplateLibrary::Register<Engine::RectTransform>("Badge", [](GameObject* root) {
        static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta({40, 20});
    });
    const auto sizeOf = [](const GameObject* object) {
        const auto* rect = Engine::RectTransform::Of(object->transform());
        // A negative size stands for a missing rect, so the comparison fails instead of
        // dereferencing null.
        return rect != nullptr ? rect->sizeDelta() : glm::vec2(-1.0f);
    };
    EXPECT_EQ(sizeOf(TemplateLibrary::Prototype("Badge")), glm::vec2(40, 20));
    GameObject* copy = TemplateLibrary::Instantiate("Badge");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(sizeOf(copy), glm::vec2(40, 20));
    EXPECT_EQ(Engine::RectTransform::Of(TemplateLibrary::Instantiate("Crate")->transform()), nullptr);
}

}  // namespace
}  // namespace EngineTest
