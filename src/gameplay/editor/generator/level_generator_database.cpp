/*
 * Tests the single-element chance for exactly zero, so even a tiny chance counts.
 */
#include "gameplay/editor/generator/level_generator_database.h"

namespace Virelo::LevelEditor {

bool LevelGeneratorDatabase::HasNoSingleElements() const {
    return singleElementPerLineChance == 0.0f;
}

}  // namespace Virelo::LevelEditor
