/*
 * Loads the list of movement modes and looks entries up by position or type. FromContent fills the
 * list first and then runs GetByType over the enum's names, so loading fails if a type has no
 * entry. The pointers handed out point into the vector and last only while it is left unchanged.
 */
#include "gameplay/content/movement_mode_database.h"

#include <string>

#include "engine/content/content_library.h"

namespace Virelo {

const MovementModeData* MovementModeDatabase::GetByIndex(int index) const {
    // With two entries, 0 and 1 give a mode, while -1 and 2 give null.
    if (index < 0 || static_cast<size_t>(index) >= movementModes.size()) return nullptr;
    return &movementModes[static_cast<size_t>(index)];
}

const MovementModeData* MovementModeDatabase::GetByType(MovementModeType type) const {
    for (const MovementModeData& mode : movementModes) {
        if (mode.movementModeType == type) return &mode;
    }
    return nullptr;
}

std::shared_ptr<MovementModeDatabase> MovementModeDatabase::FromContent(
    const Engine::ContentReader& document) {
    auto database = std::make_shared<MovementModeDatabase>();
    const Engine::ContentReader list = document.Child("movementModes");
    for (const Engine::ContentReader record : list)
        database->movementModes.push_back(MovementModeData::FromContent(record));
    // Duplicate types pass this check; the later entry is then reachable only by index.
    for (const auto& [type, name] : EnumNames<MovementModeType>::entries) {
        if (database->GetByType(type) == nullptr)
            list.Fail("has no entry of movementModeType \"" + std::string(name) + "\"");
    }
    return database;
}

std::shared_ptr<MovementModeDatabase> MovementModeDatabase::Load(std::string_view relativePath) {
    return FromContent(Engine::ContentLibrary::Read(relativePath));
}

}  // namespace Virelo
