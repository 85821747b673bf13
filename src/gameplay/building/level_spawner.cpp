/*
 * Fills one list per element kind from the level's records, then runs passes over those lists:
 * boosters are matched to obstacles, the bonus stage is given the last finish, and gates and
 * boosters are sorted into rows. The passes read the lists and positions that spawning leaves
 * behind, so they come last in Build. SetLevelObjects has to be called before the first Build.
 * Build only appends to the lists and Clear empties them, so a Clear belongs between two builds.
 */
#include "gameplay/building/level_spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/log/debug.h"
#include "framework/save/save_controller.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/content/road_data.h"
#include "gameplay/finish/bonus_stage_behavior.h"
#include "gameplay/finish/bonus_stage_save.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/road/i_clearable.h"
#include "gameplay/road/i_level_initable.h"
#include "gameplay/road/i_obstacle_rider.h"
#include "gameplay/road/i_pickable_gameplay_element.h"

namespace Virelo {
namespace {

constexpr float kRelativeTolerance = 1e-6f;

// The allowed gap grows with the larger of the two sizes: near 100 it is about 0.0001, while 0
// matches only 0.
bool NearlyEqual(float a, float b) {
    return std::fabs(a - b) <= kRelativeTolerance * std::max(std::fabs(a), std::fabs(b));
}

// Back to its pool: through its own clear when it has one, else simply switched off.
void ClearAll(LevelSpawner::Spawned& spawned) {
    for (const Engine::Ref<Engine::GameObject>& ref : spawned) {
        Engine::GameObject* object = ref.Get();
        // The lists hold weak references, so an object destroyed in the meantime reads as null and
        // its entry is simply dropped.
        if (object == nullptr) continue;
        if (auto* clearable = object->GetComponent<IClearable>()) {
            clearable->Clear();
        } else {
            object->SetActive(false);
        }
    }
    spawned.clear();
}

}  // namespace

LevelSpawner::~LevelSpawner() {
    groups_.clear();  // the groups stop listening while their members still exist
}

void LevelSpawner::SetLevelObjects(SkinsManager* skinsManager) {
    skinsManager_ = skinsManager;
    // The save is shared with the save controller; BuildBonusStage only reads it and never moves
    // the rotation on.
    bonusStageSave_ = SaveController::GetSaveObject<BonusStageSave>(BonusStageSave::kSaveKey);
}

// Takes one object per record through the given SkinsManager getter. With initialise set, the
// object's own Init does the placing, and an object without ILevelInitable gets no position here;
// without it, only the record's position is applied. The object is listed before its Init, so
// Clear finds it either way.
template <typename Records, typename Get>
void LevelSpawner::Spawn(const Records& records, Spawned& into, Get get, bool initialise) {
    for (const AbstractLevelData& record : records) {
        Engine::GameObject* object = (skinsManager_->*get)(record.id);
        if (object == nullptr) continue;  // the pools said why
        into.emplace_back(object);
        if (!initialise) {
            object->transform()->SetPosition(record.position);
        } else if (auto* initable = object->GetComponent<ILevelInitable>()) {
            initable->Init(record);
        }
    }
}

void LevelSpawner::Build(const LevelData& level) {
    if (skinsManager_ == nullptr) {
        Engine::Debug::LogError("[LevelSpawner] No level object pools; the level cannot be built");
        return;
    }
    Spawn(level.gatesData, gates_, &SkinsManager::GetGate, true);
    Spawn(level.obstaclesData, obstacles_, &SkinsManager::GetObstacle, true);
    Spawn(level.environmentLevelData, environment_, &SkinsManager::GetEnvironment, true);
    // Roads are only positioned, with no Init, and Clear likewise just switches them off.
    Spawn(level.roadsData, roads_, &SkinsManager::GetRoad, false);
    SpawnLeadIn(level);
    Spawn(level.finishLevelData, finishes_, &SkinsManager::GetFinish, true);
    Spawn(level.enemiesData, enemies_, &SkinsManager::GetEnemy, true);
    Spawn(level.boostersData, boosters_, &SkinsManager::GetBooster, true);
    AttachBoosters();
    BuildBonusStage(level);
    GroupPickables();
}

void LevelSpawner::SpawnLeadIn(const LevelData& level) {
    // The nearest road is the one with the lowest z, wherever it stands in the records; of several
    // with the same z the first is taken. With no roads the search gives end() and there is no
    // lead-in.
    const auto nearest = std::min_element(
        level.roadsData.begin(), level.roadsData.end(),
        [](const RoadLevelData& a, const RoadLevelData& b) { return a.position.z < b.position.z; });
    if (nearest == level.roadsData.end()) return;
    const RoadData* road = skinsManager_->Database()->GetRoad(nearest->id);
    // Without a positive length the extra piece would land on top of the nearest one or in front
    // of it. The negated test also turns away a NaN.
    if (road == nullptr || !(road->lengthAlongZ > 0.0f)) return;
    Engine::GameObject* object = skinsManager_->GetRoad(nearest->id);
    if (object == nullptr) return;
    // Listed with the other roads so that Clear switches it off too.
    roads_.emplace_back(object);
    // A nearest road at z = 0 with a length of 10 gets its extra piece at z = -10, with the same x
    // and y.
    object->transform()->SetPosition(nearest->position - glm::vec3{0.0f, 0.0f, road->lengthAlongZ});
}

// Matches boosters to obstacles by position, so both must have been placed already. Boosters that
// are not IObstacleRider stay where their Init put them.
void LevelSpawner::AttachBoosters() {
    for (const Engine::Ref<Engine::GameObject>& boosterRef : boosters_) {
        Engine::GameObject* booster = boosterRef.Get();
        auto* rider = booster != nullptr ? booster->GetComponent<IObstacleRider>() : nullptr;
        if (rider == nullptr) continue;
        const glm::vec3 at = booster->transform()->position();
        for (const Engine::Ref<Engine::GameObject>& obstacleRef : obstacles_) {
            Engine::GameObject* obstacle = obstacleRef.Get();
            if (obstacle == nullptr) continue;
            const glm::vec3 base = obstacle->transform()->position();
            // Only x and z are compared; the height may differ, since the booster stands on the
            // obstacle.
            if (!NearlyEqual(at.x, base.x) || !NearlyEqual(at.z, base.z)) continue;
            rider->AttachToObstacle(obstacle);
            // The first matching obstacle in spawn order wins, so a booster is attached at most
            // once.
            break;
        }
    }
}

void LevelSpawner::BuildBonusStage(const LevelData& level) {
    Engine::GameObject* finish = FirstStageFinish();
    if (finish == nullptr) {
        Engine::Debug::LogError("[LevelSpawner] The level has no finish, so it has no bonus stage");
        return;
    }
    const std::vector<BonusStageData>& stages = skinsManager_->Database()->bonusStages;
    // StageIndex gives 0 for an empty list, which would still be out of range below, so the empty
    // case ends here.
    if (stages.empty()) {
        Engine::Debug::LogError("[LevelSpawner] The levels database has no bonus stages; the level has none");
        return;
    }
    // Without a save the first stage is used. A saved id beyond the list wraps round: 5 with 3
    // stages gives 2.
    const int id =
        bonusStageSave_ != nullptr ? bonusStageSave_->StageIndex(static_cast<int>(stages.size())) : 0;
    const BonusStageData& stage = stages[static_cast<size_t>(id)];
    // An override in the level replaces only the template; Init still gets the record that the
    // rotation chose.
    const std::string& prefab = level.overrideBonusStage.value_or(stage.prefab);
    Engine::GameObject* object = Engine::TemplateLibrary::Instantiate(prefab);
    if (object == nullptr) {
        Engine::Debug::LogErrorf("[LevelSpawner] There is no bonus stage template '{0}'", prefab);
        return;
    }
    auto* behavior = object->GetComponent<BonusStageBehavior>();
    // A template without a stage behaviour of its own gets the base one, which just moves the
    // stage to the finish.
    if (behavior == nullptr) behavior = object->AddComponent<BonusStageBehavior>();
    bonusStage_ = behavior;
    behavior->Init(stage, finish);
}

// Boosters go first, so where a booster and a gate share a row, the row's z is a booster's. The
// order matters because a row never shifts its z as members join.
void LevelSpawner::GroupPickables() {
    for (const Engine::Ref<Engine::GameObject>& booster : boosters_)
        AddToGroup(booster.Get());
    for (const Engine::Ref<Engine::GameObject>& gate : gates_)
        AddToGroup(gate.Get());
}

void LevelSpawner::AddToGroup(Engine::GameObject* object) {
    auto* pickable = object != nullptr ? object->GetComponent<IPickableGameplayElement>() : nullptr;
    if (pickable == nullptr) return;
    // The first row that accepts the element keeps it, so an element belongs to one row only, even
    // when it stands within reach of two.
    for (const std::unique_ptr<HorizontalGroup>& group : groups_) {
        if (group->TryAdd(pickable)) return;
    }
    groups_.push_back(std::make_unique<HorizontalGroup>(pickable));
}

void LevelSpawner::Clear() {
    ClearAll(gates_);
    ClearAll(boosters_);
    ClearAll(obstacles_);
    ClearAll(environment_);
    ClearAll(enemies_);
    ClearAll(finishes_);
    for (const Engine::Ref<Engine::GameObject>& road : roads_) {
        if (Engine::GameObject* object = road.Get()) object->SetActive(false);
    }
    roads_.clear();
    // The pooled objects outlive the build, so the rows must take their listeners off them here; a
    // gate used again would otherwise report to a row that is gone.
    groups_.clear();
    if (BonusStageBehavior* stage = bonusStage_.Get()) {
        stage->Clear();
        // The stage was instantiated for this build and has no pool to return to, so it is
        // destroyed after its own Clear.
        Engine::Object::Destroy(stage->gameObject());
    }
    bonusStage_.Reset();
}

Engine::GameObject* LevelSpawner::FirstStageFinish() const {
    // Finishes are listed in record order and those that failed to spawn are left out, so this is
    // the last one that did spawn. It is also null if that object has since been destroyed.
    return finishes_.empty() ? nullptr : finishes_.back().Get();
}

BonusStageBehavior* LevelSpawner::BonusStage() const {
    return bonusStage_.Get();
}

}  // namespace Virelo
