/*
 * Checks that EnumUtils::GetAll() returns the values listed in an EnumValues specialisation in
 * ascending order, even with gaps between them.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/helpers/enum_utils.h"

namespace Virelo {

enum class Shuffled { Low = 0, Middle = 2, High = 5 };

template <>
struct EnumValues<Shuffled> {
    // Listed out of order on purpose, so an unsorted result fails.
    static constexpr std::array values{Shuffled::High, Shuffled::Low, Shuffled::Middle};
};

namespace {

TEST(EnumUtils, ListsEveryValueInAscendingOrder) {
    EXPECT_EQ(EnumUtils::GetAll<Shuffled>(), (std::array{Shuffled::Low, Shuffled::Middle, Shuffled::High}));
}

}  // namespace
}  // namespace Virelo
