/*
 * Checks that a toggle hands out its stored value while enabled and the caller's fallback while
 * disabled, when Value() still reads the stored one.
 */
#include <gtest/gtest.h>

#include "framework/toggles/toggle_type.h"

namespace Virelo {
namespace {

TEST(ToggleType, GivesTheValueOnlyWhileEnabled) {
    const FloatToggle off(false, 3.0f);
    EXPECT_FLOAT_EQ(off.GetValue(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(off.Value(), 3.0f);
    EXPECT_FALSE(off.Enabled());
    const StringToggle on(true, "set");
    EXPECT_EQ(on.GetValue("fallback"), "set");
}

}  // namespace
}  // namespace Virelo
