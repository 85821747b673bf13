/*
 * Checks that Core reports the module inactive with no query installed, and otherwise asks the
 * query anew on each call.
 */
#include "framework/utils/core.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace Virelo {
namespace {

class CoreTest : public EngineTest::WorldTest {};

TEST_F(CoreTest, AsksTheInstalledQueryAndCountsTheModuleInactiveWithoutOne) {
    EXPECT_FALSE(Core::IsModuleActive());
    bool active = true;
    Core::SetModuleActiveQuery([&active] { return active; });
    EXPECT_TRUE(Core::IsModuleActive());
    active = false;
    EXPECT_FALSE(Core::IsModuleActive());
    // The query refers to the local variable, so it must be removed before the test returns.
    Core::SetModuleActiveQuery(nullptr);
}

}  // namespace
}  // namespace Virelo
