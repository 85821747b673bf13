/*
 * Fills in and pays out a gate whose gift is named by data_.explicitId. SetUp looks the record up
 * for the icon and texts, and Apply looks it up again when the squad takes the gate, so a missing
 * record is logged at both moments. The pick sound depends on the bool that GiveCharacters or
 * GiveWeapon returns.
 */
#include "gameplay/gates/specific_gate_behavior.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/squad/player_behavior.h"

namespace Virelo {

void SpecificGateBehavior::SetUp() {
    const LevelsDatabase* database = Database();
    if (data_.gateType == GateType::GiveWeapon) {
        const GunData* gun = database != nullptr ? database->GetGun(data_.explicitId) : nullptr;
        if (gun == nullptr) {
            LogMissing("gun", data_.explicitId);
            return;
        }
        SetIcon(iconImage, gun->previewSprite);
        SetText(displayNameText, gun->displayName);
        // A gun has no amount, and the empty text hides the label.
        SetText(amountText, "");
        return;
    }
    if (data_.gateType != GateType::GiveCharacter) return;
    const CharacterData* character = database != nullptr ? database->GetCharacter(data_.explicitId) : nullptr;
    if (character == nullptr) {
        LogMissing("character", data_.explicitId);
        return;
    }
    SetIcon(iconImage, character->previewSprite);
    SetText(amountText, "x" + std::to_string(data_.charactersAmount));
    SetText(displayNameText, character->displayName);
}

void SpecificGateBehavior::Apply(PlayerBehavior& squad) {
    // The shared gate handling runs first, whether or not the gift below succeeds.
    GateBehavior::Apply(squad);
    bool given = false;
    if (data_.gateType == GateType::GiveCharacter) given = GiveCharacters(squad);
    if (data_.gateType == GateType::GiveWeapon) given = GiveWeapon(squad);
    if (given) PlayPickSound(true);
}

// Returns true as soon as one character has joined, so a failure at the third of five still counts
// as given and keeps the first two.
bool SpecificGateBehavior::GiveCharacters(PlayerBehavior& squad) {
    const LevelsDatabase* database = Database();
    SkinsManager* objects = LevelObjects();
    if (objects == nullptr || database == nullptr || database->GetCharacter(data_.explicitId) == nullptr) {
        LogMissing("character", data_.explicitId);
        return false;
    }
    bool given = false;
    // The lower bound is applied after the cap: 0 or -2 gives one character, 5 gives five.
    const int amount = std::max(1, CharactersToGive(data_.charactersAmount));
    for (int i = 0; i < amount; ++i) {
        Engine::GameObject* object = objects->CreateCharacter(data_.explicitId);
        auto* character = object != nullptr ? object->GetComponent<CharacterBehavior>() : nullptr;
        if (character == nullptr) {  // the level objects said why, or the template is no character
            // The squad never receives this object, so it is destroyed here instead of being left
            // in the scene.
            if (object != nullptr) Engine::Object::Destroy(object);
            break;
        }
        squad.AddCharacter(character);
        given = true;
    }
    return given;
}

bool SpecificGateBehavior::GiveWeapon(PlayerBehavior& squad) {
    const SkinsManager* objects = LevelObjects();
    // Checked before ChangeGun, so an unknown id leaves the squad with the gun it has.
    if (objects == nullptr || !objects->HasGun(data_.explicitId)) {
        LogMissing("gun", data_.explicitId);
        return false;
    }
    squad.ChangeGun(data_.explicitId, this);
    return true;
}

}  // namespace Virelo
