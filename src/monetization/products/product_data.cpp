/*
 * Formats the token price for display: 12.50 becomes "12.5 TOKENS".
 */
#include "monetization/products/product_data.h"

namespace Virelo {

std::string ProductData::TokenPriceText() const {
    return tokenPrice_.ToTrimmedString(2) + " TOKENS";
}

}  // namespace Virelo
