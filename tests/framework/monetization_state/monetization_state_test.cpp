/*
 * Checks that MonetizationState::IsModuleActive() asks the installed query afresh on each call and
 * answers false when there is none.
 */
#include "framework/monetization_state/monetization_state.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace Virelo {
namespace {

class MonetizationStateTest : public EngineTest::WorldTest {};

TEST_F(MonetizationStateTest, AsksTheInstalledQueryAndCountsTheModuleInactiveWithoutOne) {
    EXPECT_FALSE(MonetizationState::IsModuleActive());
    bool active = true;
    MonetizationState::SetModuleActiveQuery([&active] { return active; });
    EXPECT_TRUE(MonetizationState::IsModuleActive());
    active = false;
    EXPECT_FALSE(MonetizationState::IsModuleActive());
    // The query refers to a local variable, so it is removed before that goes out of scope.
    MonetizationState::SetModuleActiveQuery(nullptr);
}

}  // namespace
}  // namespace Virelo
