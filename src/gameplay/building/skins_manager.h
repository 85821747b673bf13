// The level object pools: one pool per content record of the levels database that has a template (and
// one per road piece), named "{template}_{id}" and found by the record's id. Road objects come from the
// pools; characters are created afresh. It also knows each character kind's default and the default gun.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/pool/pool.h"
#include "gameplay/content/content_enums.h"

namespace Engine {
class GameObject;
}

namespace Virelo {

class LevelsDatabase;

class SkinsManager {
public:
    using Pools = std::map<std::string, std::unique_ptr<Pool>, std::less<>>;

    void Init(std::shared_ptr<const LevelsDatabase> database);

    // A free pooled object for the id, active; null with an error for an unknown id.
    Engine::GameObject* GetGate(std::string_view id);
    Engine::GameObject* GetBooster(std::string_view id);
    Engine::GameObject* GetObstacle(std::string_view id);
    Engine::GameObject* GetEnvironment(std::string_view id);
    Engine::GameObject* GetFinish(std::string_view id);
    Engine::GameObject* GetEnemy(std::string_view id);
    Engine::GameObject* GetRoad(std::string_view id);
    // With its GunData handed to it.
    Engine::GameObject* GetGun(std::string_view id);
    bool HasGun(std::string_view id) const;

    // A new copy of the record's template with its CharacterData handed to it, then armed.
    Engine::GameObject* CreateCharacter(std::string_view id);
    Engine::GameObject* CreateDefaultCharacter(CharacterType type);

    const LevelsDatabase* Database() const { return database_.get(); }
    const std::string& DefaultGunId() const { return defaultGunId_; }
    void SetDefaultGunId(std::string id) { defaultGunId_ = std::move(id); }

    // Destroys every pool with its objects.
    void ReleaseAll();

private:
    static Engine::GameObject* Take(Pools& pools, std::string_view kind, std::string_view id);
    template <typename Record>
    void AddPools(Pools& pools, const Record& records);
    void FindDefaults();

    std::shared_ptr<const LevelsDatabase> database_;
    Pools gatePools_;
    Pools obstaclePools_;
    Pools boosterPools_;
    Pools gunPools_;
    Pools environmentPools_;
    Pools enemyPools_;
    Pools finishPools_;
    Pools roadPools_;
    std::map<CharacterType, std::string> defaultCharacterIds_;
    std::string defaultGunId_;
};

}  // namespace Virelo
