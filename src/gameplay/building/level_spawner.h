// Builds a level's road from its element records with objects from the level object pools, and clears it
// back. Boosters standing on an obstacle ride on it, the bonus stage of the rotation hangs on the last
// first-stage finish, and gates and boosters side by side form rows of which only one can be taken.
// An element naming no pool is skipped (the pools log it), and a level that cannot have a bonus stage
// is built without one, with an error. The road reaches one piece further back than its records.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "gameplay/building/horizontal_group.h"

namespace Engine {
class GameObject;
}

namespace Virelo {

class AbstractLevelData;
class BonusStageBehavior;
class BonusStageSave;
class LevelData;
class SkinsManager;

class LevelSpawner {
public:
    using Spawned = std::vector<Engine::Ref<Engine::GameObject>>;

    LevelSpawner() = default;
    ~LevelSpawner();
    LevelSpawner(const LevelSpawner&) = delete;
    LevelSpawner& operator=(const LevelSpawner&) = delete;

    void SetLevelObjects(SkinsManager* skinsManager);
    void Build(const LevelData& level);
    void Clear();

    // The last spawned first-stage finish: the one the run counts. Null when none was spawned.
    Engine::GameObject* FirstStageFinish() const;
    BonusStageBehavior* BonusStage() const;

    const Spawned& Gates() const { return gates_; }
    const Spawned& Boosters() const { return boosters_; }
    const Spawned& Obstacles() const { return obstacles_; }
    const Spawned& Roads() const { return roads_; }
    const Spawned& Environment() const { return environment_; }
    const Spawned& Finishes() const { return finishes_; }
    const Spawned& Enemies() const { return enemies_; }
    const std::vector<std::unique_ptr<HorizontalGroup>>& Groups() const { return groups_; }

private:
    template <typename Records, typename Get>
    void Spawn(const Records& records, Spawned& into, Get get, bool initialise);
    // One more piece of the nearest road's kind right behind it, so the road goes on under the squad's
    // spawn and the camera behind it, and what the squad passes stays on the road.
    void SpawnLeadIn(const LevelData& level);
    void AttachBoosters();
    void BuildBonusStage(const LevelData& level);
    void GroupPickables();
    void AddToGroup(Engine::GameObject* object);

    SkinsManager* skinsManager_ = nullptr;
    Spawned gates_;
    Spawned boosters_;
    Spawned obstacles_;
    Spawned roads_;
    Spawned environment_;
    Spawned finishes_;
    Spawned enemies_;
    std::shared_ptr<BonusStageSave> bonusStageSave_;
    Engine::Ref<BonusStageBehavior> bonusStage_;
    std::vector<std::unique_ptr<HorizontalGroup>> groups_;
};

}  // namespace Virelo
