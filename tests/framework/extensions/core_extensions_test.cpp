/*
 * Exercises the CoreExtensions helpers one family at a time: random picks, container queries,
 * vector and colour edits, transform resets and script lookup. The random helpers are sampled 200
 * times and judged by properties that each sample must satisfy, while the other helpers are
 * compared with fixed results. Tests that expect a failed call to report itself also read the log
 * captured by the world fixture, so both the return value and the error are pinned.
 */
#include "framework/extensions/core_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

using Engine::LogLevel;

// An empty component that serves purely as a type to look up. The missing-script error is expected
// to use the class name Marker, not the registered string.
class Marker : public Engine::Component {
    ENGINE_COMPONENT(Marker, "VireloTest.Marker")
};

class CoreExtensionsTest : public EngineTest::WorldTest {};

TEST_F(CoreExtensionsTest, GetRandomItemPicksEveryElementAndAnEmptyListGivesTheDefault) {
    const std::vector<int> list{4, 8, 15};
    std::set<int> seen;
    // If the three items are equally likely, the chance that 200 draws miss one is about 3 *
    // (2/3)^200, so a failure points to the picker and not to bad luck.
    for (int i = 0; i < 200; ++i)
        seen.insert(CoreExtensions::GetRandomItem(list));
    EXPECT_EQ(seen, (std::set<int>{4, 8, 15}));

    EXPECT_EQ(CoreExtensions::GetRandomItem(std::vector<int>{}), 0);
    // Exactly one error: the 200 picks from the filled list must have logged nothing.
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(CoreExtensionsTest, RandomPointAroundLiesOnTheFlatRingAtAWholeDegree) {
    const glm::vec3 centre(3.0f, 7.0f, -2.0f);
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 point = CoreExtensions::RandomPointAround(centre, 1.0f, 2.0f);
        // Exact comparison, because the height has to pass through untouched; the radius and angle
        // below need a tolerance for rounding.
        EXPECT_EQ(point.y, centre.y);
        const float dx = point.x - centre.x;
        const float dz = point.z - centre.z;
        const float radius = std::sqrt(dx * dx + dz * dz);
        EXPECT_GE(radius, 1.0f - 1e-5f);
        EXPECT_LE(radius, 2.0f + 1e-5f);
        const float degrees = std::atan2(dz, dx) * Engine::Mathf::Rad2Deg;
        EXPECT_NEAR(degrees, std::round(degrees), 1e-3f);
    }
}

TEST_F(CoreExtensionsTest, ContainerQueriesTreatANullContainerAsMissing) {
    const std::vector<int> empty;
    const std::vector<int> three{1, 2, 3};
    const std::vector<int> threeAgain{1, 2, 3};
    const std::vector<int> other{1, 2, 4};
    const std::vector<int> shorter{1, 2};
    const int array[2] = {5, 6};

    // The cast gives the null a container type, which a bare nullptr lacks.
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CoreExtensions::IsNullOrEmpty(&three));
    EXPECT_FALSE(CoreExtensions::IsNullOrEmpty(array));

    EXPECT_TRUE(CoreExtensions::IsInRange(array, 1));
    // Index 2 equals the array's size and is the first one past the end.
    EXPECT_FALSE(CoreExtensions::IsInRange(array, 2));
    EXPECT_FALSE(CoreExtensions::IsInRange(three, -1));

    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(CoreExtensions::SequenceEquals(missing, missing));
    // Null and empty differ here, although IsNullOrEmpty treats them alike. Both argument orders
    // are tried, so a null check on one side alone is not enough.
    EXPECT_FALSE(CoreExtensions::SequenceEquals(missing, &empty));
    EXPECT_FALSE(CoreExtensions::SequenceEquals(&empty, missing));
    EXPECT_TRUE(CoreExtensions::SequenceEquals(&three, &threeAgain));
    EXPECT_FALSE(CoreExtensions::SequenceEquals(&three, &other));
    // The shorter list is a prefix of the longer, so comparing just the shared elements would
    // wrongly call them equal.
    EXPECT_FALSE(CoreExtensions::SequenceEquals(&three, &shorter));

    EXPECT_EQ(CoreExtensions::SumInt(three, [](int v) { return v * 10; }), 60);
    // 0.5 + 1.0 + 1.5 = 3; dropping the fractions along the way would give 0 + 1 + 1 = 2.
    EXPECT_FLOAT_EQ(CoreExtensions::SumFloat(three, [](int v) { return static_cast<float>(v) / 2.0f; }),
                    3.0f);
    EXPECT_EQ(CoreExtensions::SumInt(empty, [](int v) { return v; }), 0);
}

TEST_F(CoreExtensionsTest, VectorAndColourHelpersChangeOnlyTheirComponent) {
    const glm::vec3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(CoreExtensions::SetX(v, 9.0f), glm::vec3(9.0f, 2.0f, 3.0f));
    EXPECT_EQ(CoreExtensions::SetY(v, 9.0f), glm::vec3(1.0f, 9.0f, 3.0f));
    EXPECT_EQ(CoreExtensions::SetZ(v, 9.0f), glm::vec3(1.0f, 2.0f, 9.0f));
    EXPECT_EQ(CoreExtensions::AddY(v, 1.0f), glm::vec3(1.0f, 3.0f, 3.0f));
    EXPECT_EQ(CoreExtensions::AddZ(v, 1.0f), glm::vec3(1.0f, 2.0f, 4.0f));
    EXPECT_EQ(CoreExtensions::SetX(glm::vec2(1.0f, 2.0f), 9.0f), glm::vec2(9.0f, 2.0f));
    EXPECT_EQ(CoreExtensions::ToVector3(4.0f), glm::vec3(4.0f));

    const Engine::Color red = Engine::Color::Red;
    EXPECT_EQ(CoreExtensions::SetAlpha(red, 0.25f), (Engine::Color{1.0f, 0.0f, 0.0f, 0.25f}));
    // 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(CoreExtensions::SetAlphaByte(red, 51).a, 0.2f);

    auto* object = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Icon", nullptr);
    auto* image = object->AddComponent<Engine::Image>();
    image->color = Engine::Color::Green;
    // Comparing addresses shows that the image overload edits the image in place and returns that
    // same image for chaining.
    EXPECT_EQ(&CoreExtensions::SetAlpha(*image, 0.5f), image);
    EXPECT_EQ(image->color, (Engine::Color{0.0f, 1.0f, 0.0f, 0.5f}));
}

TEST_F(CoreExtensionsTest, ResetLocalClearsTheLocalPlacementUnderAParent) {
    auto* parent = Engine::GameObject::Create("Parent");
    // The parent is moved and turned so that a local reset and a world reset give different
    // results.
    parent->transform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
    parent->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto* child = Engine::GameObject::Create("Child", parent);
    child->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    child->transform()->SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    child->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});

    EXPECT_EQ(&CoreExtensions::ResetLocal(*child->transform()), child->transform());
    EXPECT_EQ(child->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(child->transform()->localScale(), glm::vec3(1.0f));
    // With a zero local position the child sits on its parent at x = 5; a reset in world space
    // would give 0.
    EXPECT_NEAR(child->transform()->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(glm::angle(child->transform()->localRotation()), 0.0f, 1e-5f);
}

TEST_F(CoreExtensionsTest, ScriptLookupAddsOnceAndReportsAMissingScript) {
    auto* object = Engine::GameObject::Create("Player");
    Marker* found = nullptr;
    EXPECT_FALSE(CoreExtensions::LookupScript(*object, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(log().Lines(LogLevel::Error),
              std::vector<std::string>{"Player doesn't have Marker script added to it"});

    Marker* added = CoreExtensions::GetOrAddScript<Marker>(*object);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(CoreExtensions::GetOrAddScript<Marker>(*object), added);
    // Counting the components catches a second Marker that comparing pointers alone could miss.
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
    EXPECT_TRUE(CoreExtensions::LookupScript(*object, found));
    EXPECT_EQ(found, added);
}

}  // namespace
}  // namespace Virelo
