/*
 * Builds a squad member from a record in which only the id is required.
 */
#include "gameplay/content/character_data.h"

namespace Virelo {

CharacterData CharacterData::FromContent(const Engine::ContentReader& record) {
    CharacterData character;
    character.ReadAbstract(record);
    // The member's own initial value is the fallback, so an absent key leaves Humanoid.
    character.characterType = ReadEnumOr(record, "characterType", character.characterType);
    character.isDefault = record.GetOr("isDefault", false);
    character.isGunLocked = record.GetOr("isGunLocked", false);
    // Kept as plain text; the gun is not looked up here.
    character.lockedGunId = record.GetOr("lockedGunId", "");
    character.previewSprite = record.GetOr("previewSprite", "");
    character.shootingImpactType = ReadEnumOr(record, "shootingImpactType", character.shootingImpactType);
    character.displayName = record.GetOr("displayName", "");
    return character;
}

}  // namespace Virelo
