/*
 * Shows the very character or gun that a booster gives, and hands it out on pickup. SetUp builds
 * the shown object from the record's explicitId and keeps a reference to it. ApplyTo gives a shown
 * character itself to the squad, while a shown gun is only a display and the squad receives its
 * weapon by id. Each give empties the reference first, so the ReleaseShown that runs at the clear
 * disposes of only what was never handed over.
 */
#include "gameplay/boosters/explicit_booster_behavior.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "framework/pool/pool_manager.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/squad/player_behavior.h"

namespace Virelo {
namespace {

// A new character of the id, or null when none can be made (the level objects say why).
CharacterBehavior* MakeCharacter(const std::string& id) {
    SkinsManager* objects = PickableRoadObject::LevelObjects();
    Engine::GameObject* object = objects != nullptr ? objects->CreateCharacter(id) : nullptr;
    auto* character = object != nullptr ? object->GetComponent<CharacterBehavior>() : nullptr;
    // An object without a CharacterBehavior is of no use to the callers, who get only null, so it
    // is destroyed here and not left in the scene.
    if (character == nullptr && object != nullptr) Engine::Object::Destroy(object);
    return character;
}

}  // namespace

void ExplicitBoosterBehavior::SetUp() {
    // Init can run again on the same booster, so whatever the previous set-up showed is released
    // before a new object takes its place.
    ReleaseShown();
    BoosterBehavior::SetUp();
    if (data_.boosterType == BoosterType::GiveCharacter) {
        ShowCharacter();
        return;
    }
    // Every type other than GiveCharacter is treated as a gun, here and in ApplyTo.
    GunBehavior* gun = TakeGun();
    if (gun == nullptr) return;
    gun->transform()->SetPosition(transform()->position() + glm::vec3(0.0f, kShownHeight, 0.0f));
    gun->transform()->SetParent(transform(), true);
    ShowGun(gun);
}

void ExplicitBoosterBehavior::ShowCharacter() {
    const LevelsDatabase* database = Database();
    const CharacterData* record = database != nullptr ? database->GetCharacter(data_.explicitId) : nullptr;
    // The record is looked up first, so an id unknown to the database creates no object.
    CharacterBehavior* character = record != nullptr ? MakeCharacter(data_.explicitId) : nullptr;
    if (character == nullptr) {
        LogMissing("character", data_.explicitId);
        return;
    }
    SetColliderOn(false);
    Engine::Transform* t = character->transform();
    t->SetParent(transform(), true);
    t->SetPosition(transform()->position() + glm::vec3(0.0f, kShownHeight, 0.0f));
    t->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    // While on display the character must not be touched in its own right; only the booster's
    // collider counts. AddToSquad turns the character's collider back on.
    character->DisableCollider();
    character->SetIdleLook();
    character->RestoreHealth();
    shownCharacter_ = character;
    SetColliderOn(true);
    SetText(amountText, "x" + std::to_string(data_.charactersAmount));
    SetText(displayNameText, record->displayName);
    SetIcon(iconImage, record->previewSprite);
}

GunBehavior* ExplicitBoosterBehavior::TakeGun() {
    const LevelsDatabase* database = Database();
    const GunData* record = database != nullptr ? database->GetGun(data_.explicitId) : nullptr;
    SkinsManager* objects = LevelObjects();
    Engine::GameObject* object =
        record != nullptr && objects != nullptr ? objects->GetGun(data_.explicitId) : nullptr;
    auto* gun = object != nullptr ? object->GetComponent<GunBehavior>() : nullptr;
    if (gun == nullptr) {
        if (object != nullptr) object->SetActive(false);  // back to its pool
        LogMissing("gun", data_.explicitId);
        return nullptr;
    }
    SetText(displayNameText, record->displayName);
    SetText(amountText, "");
    SetIcon(iconImage, record->previewSprite);
    return gun;
}

void ExplicitBoosterBehavior::ShowGun(GunBehavior* gun) {
    shownGun_ = gun;
}

void ExplicitBoosterBehavior::ApplyTo(PlayerBehavior& squad) {
    if (data_.boosterType == BoosterType::GiveCharacter) {
        GiveCharacters(squad);
    } else {
        GiveGun(squad);
    }
    // Runs even when nothing could be given, so the booster cannot be touched a second time while
    // it is being cleared.
    SetColliderOn(false);
}

void ExplicitBoosterBehavior::GiveCharacters(PlayerBehavior& squad) {
    CharacterBehavior* shown = shownCharacter_.Get();
    if (shown == nullptr) {
        LogMissing("character", data_.explicitId);
        return;
    }
    // Forgotten before the squad takes it: ReleaseShown would otherwise dispose of a character
    // that is already a squad member.
    shownCharacter_.Reset();
    AddToSquad(squad, *shown);
    const int amount = CharactersToGive(data_.charactersAmount);
    // Starts at 1 because the shown character counts as the first. An amount of 3 makes two more;
    // an amount of 1 or less still gives the shown one.
    for (int i = 1; i < amount; ++i) {
        CharacterBehavior* more = MakeCharacter(data_.explicitId);
        // Stops at the first character that cannot be made; those already added stay in the squad.
        if (more == nullptr) return;
        AddToSquad(squad, *more);
    }
}

void ExplicitBoosterBehavior::GiveGun(PlayerBehavior& squad) {
    GunBehavior* gun = shownGun_.Get();
    if (gun == nullptr) {
        LogMissing("gun", data_.explicitId);
        return;
    }
    shownGun_.Reset();
    squad.ChangeGun(data_.explicitId, this);
    // The display gun is switched off and moved out from under the booster, back to the pool
    // container.
    gun->gameObject()->SetActive(false);
    gun->transform()->SetParent(PoolManager::DefaultContainer(), true);
}

void ExplicitBoosterBehavior::AddToSquad(PlayerBehavior& squad, CharacterBehavior& character) {
    squad.AddCharacter(&character);
    character.EnableCollider();
    // The identity rotation undoes the half turn the character was given for display.
    character.transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Without a new parent the character would stay a child of the booster and go inactive with it
    // at the clear.
    character.transform()->SetParent(PoolManager::DefaultContainer(), true);
}

void ExplicitBoosterBehavior::OnCleared() {
    ReleaseShown();
}

// Serves both a new set-up and a clear. The references end up empty, so a repeated call, or one
// after a successful give, does nothing.
void ExplicitBoosterBehavior::ReleaseShown() {
    // Disposing returns the character's gun to its pool; only deactivated, the gun would stay inside an
    // inactive parent where its pool can never reuse it.
    if (CharacterBehavior* character = shownCharacter_.Get()) character->Dispose();
    shownCharacter_.Reset();
    if (GunBehavior* gun = shownGun_.Get()) {
        gun->transform()->SetParent(PoolManager::DefaultContainer(), true);
        gun->gameObject()->SetActive(false);
    }
    shownGun_.Reset();
}

}  // namespace Virelo
