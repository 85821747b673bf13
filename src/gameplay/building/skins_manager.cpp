/*
 * Builds a map of pools for each element kind from the levels database and serves objects out of
 * them by record id. Init fills the maps and picks the defaults, so it comes before any request.
 * The pooled getters all go through Take, which logs an unknown id; guns also get their record on
 * the way out. Characters bypass the pools: their record is looked up in the database and their
 * template is instantiated on each call.
 */
#include "gameplay/building/skins_manager.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/log/debug.h"
#include "framework/pool/pool_extensions.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/road/i_content_receiver.h"

namespace Virelo {
namespace {

// A road piece without a template still gets its pool, left unregistered so that it says nothing until
// something asks it for a road.
std::unique_ptr<Pool> MakePool(const AbstractData& record, bool registerNow) {
    // A record with the prefab "road_a" and the id "3" gets a pool named "road_a_3".
    std::string name = fmt::format("{0}_{1}", record.prefab, record.id);
    if (registerNow) return std::make_unique<Pool>(record.prefab, std::move(name));
    auto pool = std::make_unique<Pool>();
    pool->prefab = record.prefab;
    pool->name = std::move(name);
    return pool;
}

}  // namespace

template <typename Records>
void SkinsManager::AddPools(Pools& pools, const Records& records) {
    for (const auto& record : records) {
        // A record without a template gets no pool, so asking for its id later is reported as not
        // found.
        if (record.prefab.empty()) continue;
        // When an id is repeated within a kind, the first record's pool stays. Different kinds may
        // share an id, since each has its own map.
        pools.try_emplace(record.id, MakePool(record, true));
    }
}

void SkinsManager::Init(std::shared_ptr<const LevelsDatabase> database) {
    database_ = std::move(database);
    if (database_ == nullptr) return;
    AddPools(gatePools_, database_->gatesData);
    AddPools(obstaclePools_, database_->obstaclesData);
    AddPools(gunPools_, database_->gunsData);
    AddPools(environmentPools_, database_->environmentData);
    AddPools(enemyPools_, database_->enemiesData);
    AddPools(boosterPools_, database_->boostersData);
    AddPools(finishPools_, database_->finishData);
    for (const RoadData& road : database_->roadsData) {
        roadPools_.try_emplace(road.id, MakePool(road, !road.prefab.empty()));
    }
    FindDefaults();
}

// Needs the database, so Init calls it only after its null check. A character type without a
// default goes unreported here; CreateDefaultCharacter logs it when that type is asked for.
void SkinsManager::FindDefaults() {
    for (const CharacterData& character : database_->charactersData) {
        if (!character.isDefault) continue;
        // The first default of a type is kept; try_emplace refuses a later one, which only leads
        // to the error.
        if (!defaultCharacterIds_.try_emplace(character.characterType, character.id).second) {
            Engine::Debug::LogErrorf(
                "There are multiple default characters of type '{0}' in the Level Database",
                EnumName(character.characterType));
        }
    }
    for (const GunData& gun : database_->gunsData) {
        if (!gun.isDefault) continue;
        defaultGunId_ = gun.id;
        // The first default gun ends the search, so further ones are neither used nor reported,
        // and the error below is reached only when there is none.
        return;
    }
    Engine::Debug::LogError("There is no default gun in the Level Database");
}

Engine::GameObject* SkinsManager::Take(Pools& pools, std::string_view kind, std::string_view id) {
    // The maps compare with std::less<>, so a string_view is looked up without building a string
    // from it.
    const auto found = pools.find(id);
    if (found == pools.end()) {
        Engine::Debug::LogErrorf("{0} with id {1} is not found.", kind, id);
        return nullptr;
    }
    return found->second->GetObject();
}

Engine::GameObject* SkinsManager::GetGate(std::string_view id) {
    return Take(gatePools_, "Gate", id);
}
Engine::GameObject* SkinsManager::GetBooster(std::string_view id) {
    return Take(boosterPools_, "Booster", id);
}
Engine::GameObject* SkinsManager::GetObstacle(std::string_view id) {
    return Take(obstaclePools_, "Obstacle", id);
}
Engine::GameObject* SkinsManager::GetEnvironment(std::string_view id) {
    return Take(environmentPools_, "Environment", id);
}
Engine::GameObject* SkinsManager::GetFinish(std::string_view id) {
    return Take(finishPools_, "Finish", id);
}
Engine::GameObject* SkinsManager::GetEnemy(std::string_view id) {
    return Take(enemyPools_, "Enemy", id);
}
Engine::GameObject* SkinsManager::GetRoad(std::string_view id) {
    return Take(roadPools_, "Road", id);
}

Engine::GameObject* SkinsManager::GetGun(std::string_view id) {
    Engine::GameObject* gun = Take(gunPools_, "Gun", id);
    if (gun == nullptr) return nullptr;
    const GunData* data = database_->GetGun(id);
    auto* receiver = gun->GetComponent<IContentReceiver<GunData>>();
    // The record is handed over each time a gun is taken, not just when its object is first made.
    if (data != nullptr && receiver != nullptr) receiver->SetContent(*data);
    return gun;
}

// Lets a caller test an id without the error that GetGun would log and without taking a gun from
// the pool.
bool SkinsManager::HasGun(std::string_view id) const {
    return !id.empty() && gunPools_.find(id) != gunPools_.end();
}

Engine::GameObject* SkinsManager::CreateCharacter(std::string_view id) {
    // No pool lookup stands in front of this one, so the database itself is checked; before Init
    // every id ends in the error below.
    const CharacterData* data = database_ != nullptr ? database_->GetCharacter(id) : nullptr;
    if (data == nullptr) {
        Engine::Debug::LogErrorf("Character with id {0} is not found.", id);
        return nullptr;
    }
    Engine::GameObject* character = Engine::TemplateLibrary::Instantiate(data->prefab);
    if (character == nullptr) return nullptr;
    if (auto* receiver = character->GetComponent<IContentReceiver<CharacterData>>())
        receiver->SetContent(*data);
    // Arming follows SetContent, so the character already has its record when EquipGun runs. Both
    // steps are skipped for a template without the matching component.
    if (auto* equipper = character->GetComponent<IGunEquipper>()) equipper->EquipGun();
    return character;
}

Engine::GameObject* SkinsManager::CreateDefaultCharacter(CharacterType type) {
    const auto found = defaultCharacterIds_.find(type);
    if (found == defaultCharacterIds_.end()) {
        Engine::Debug::LogErrorf("There are no default character of type '{0} in the LevelsDatabase'",
                                 EnumName(type));
        return nullptr;
    }
    // From here a default is made like any other character, so an id without a record gives null
    // here too.
    return CreateCharacter(found->second);
}

void SkinsManager::ReleaseAll() {
    for (Pools* pools : {&gatePools_, &obstaclePools_, &boosterPools_, &gunPools_, &environmentPools_,
                         &enemyPools_, &finishPools_, &roadPools_}) {
        for (auto& [id, pool] : *pools)
            PoolExtensions::DestroyPool(pool.get());
        pools->clear();
    }
}

}  // namespace Virelo
