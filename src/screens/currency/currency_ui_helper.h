// Sizes of the pooled currency panels by the length of their text.
#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace Virelo {

class CurrencyUIHelper {
public:
    static constexpr std::array<glm::vec2, 6> kPanelSizes{
        glm::vec2{200.0f, 115.0f}, glm::vec2{215.0f, 115.0f}, glm::vec2{240.0f, 115.0f},
        glm::vec2{268.0f, 115.0f}, glm::vec2{285.0f, 115.0f}, glm::vec2{300.0f, 115.0f}};

    // The entry at index, or the last one outside 0..5.
    static glm::vec2 GetPanelSize(int index);
};

}  // namespace Virelo
