/*
 * Checks that DuoVector3 treats x, y and z as separate ranges, writes both vectors with one
 * decimal, and divides component by component.
 */
#include "framework/value_pairs/duo_vector3.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

using Engine::LogLevel;

class DuoVector3Test : public EngineTest::WorldTest {};

TEST_F(DuoVector3Test, RandomDrawsEachAxisBetweenTheTwoVectors) {
    // The y bounds are reversed: each axis is its own range, in either order.
    const DuoVector3 range({0.0f, 5.0f, -1.0f}, {1.0f, 4.0f, -1.0f});
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 point = range.Random();
        EXPECT_GE(point.x, 0.0f);
        EXPECT_LE(point.x, 1.0f);
        EXPECT_GE(point.y, 4.0f);
        EXPECT_LE(point.y, 5.0f);
        // Equal ends leave one possible value, so the comparison can be exact.
        EXPECT_EQ(point.z, -1.0f);
    }
}

TEST_F(DuoVector3Test, TextAndDivision) {
    const DuoVector3 range({1.0f, 2.45f, -0.25f}, glm::vec3(0.0f));
    // 2.45 and -0.25 both round away from zero, to 2.5 and -0.3.
    EXPECT_EQ(range.ToString(), "[(1.0, 2.5, -0.3), (0.0, 0.0, 0.0)]");
    EXPECT_EQ(DuoVector3::One() / DuoVector3({2.0f, 4.0f, 1.0f}, glm::vec3(0.5f)),
              DuoVector3({0.5f, 0.25f, 1.0f}, glm::vec3(2.0f)));
    // A single zero among the six divisors empties the whole result.
    EXPECT_EQ(DuoVector3::One() / DuoVector3(glm::vec3(1.0f), {1.0f, 1.0f, 0.0f}), std::nullopt);
    EXPECT_EQ(log().Lines(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace Virelo
