// Filled images: the radial fill's quads cover the share of the rect that a clockwise sweep from the top
// around its centre covers, starting towards the right, and nothing at all at 0.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;

struct RadialCase {
    float amount;
    double coveredArea;  // of the 100 x 100 rect
};

class RadialFillTest : public UiTest, public ::testing::WithParamInterface<RadialCase> {};

double AreaOf(const UiQuad& quad) {
    double twice = 0.0;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 a = quad.corners[i];
        const glm::vec2 b = quad.corners[(i + 1) % 4];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2.0;
}

TEST_P(RadialFillTest, TheQuadsCoverTheSweptShareOfTheRect) {
    GameObject* ring = Panel("Ring", OverlayCanvas(), {100, 100});
    auto* image = ring->AddComponent<Image>();
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillAmount = GetParam().amount;
    Step();

    UiDrawList list;
    UiSystem::BuildDrawList(list);
    double area = 0.0;
    float right = -1e9f;
    for (const UiQuad& quad : list.quads()) {
        area += AreaOf(quad);
        for (const glm::vec2 corner : quad.corners)
            right = std::max(right, corner.x);
    }
    EXPECT_NEAR(area, GetParam().coveredArea, 0.5);
    if (GetParam().amount > 0.0f && GetParam().amount <= 0.125f) {
        // The rect spans x 150..250 on the 400 wide screen; the sweep starts at the top and turns right.
        EXPECT_GT(right, 200.0f);
        EXPECT_LE(right, 250.0f);
    }
    if (GetParam().amount <= 0.0f) EXPECT_TRUE(list.empty());
}

INSTANTIATE_TEST_SUITE_P(Amounts, RadialFillTest,
                         ::testing::Values(RadialCase{0.0f, 0.0},
                                           RadialCase{0.1f, 1250.0 * std::tan(0.1 * 2.0 * std::numbers::pi)},
                                           RadialCase{0.125f, 1250.0}, RadialCase{0.25f, 2500.0},
                                           RadialCase{0.5f, 5000.0}, RadialCase{0.625f, 6250.0},
                                           RadialCase{1.0f, 10000.0}, RadialCase{1.5f, 10000.0}));

}  // namespace
}  // namespace EngineTest
