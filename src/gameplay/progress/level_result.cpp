/*
 * Maps each level result to a fixed literal, so the returned view stays valid for good.
 */
#include "gameplay/progress/level_result.h"

namespace Virelo {

std::string_view LevelResultName(LevelResult result) {
    switch (result) {
        case LevelResult::NONE:
            return "NONE";
        case LevelResult::WIN:
            return "WIN";
        case LevelResult::LOSS:
            return "LOSS";
    }
    return "";
}

}  // namespace Virelo
