// Where a text block sits inside the rect it is placed in: each line is aligned horizontally on its own,
// the block of lines as a whole vertically.
#pragma once

#include <cstdint>

namespace Engine {

enum class HorizontalAlignment : uint8_t { Left, Centre, Right };
enum class VerticalAlignment : uint8_t { Top, Middle, Bottom };

}  // namespace Engine
