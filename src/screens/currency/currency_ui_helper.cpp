/*
 * Looks up a panel's size by its text's length less one: index 2, three characters, gives 240 by
 * 115.
 */
#include "screens/currency/currency_ui_helper.h"

namespace Virelo {

glm::vec2 CurrencyUIHelper::GetPanelSize(int index) {
    if (index < 0 || index >= static_cast<int>(kPanelSizes.size())) return kPanelSizes.back();
    return kPanelSizes[static_cast<size_t>(index)];
}

}  // namespace Virelo
