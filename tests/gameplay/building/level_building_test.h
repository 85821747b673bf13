// A loaded save and a small levels database whose templates are test road objects: each records what the
// building asks of it in one journal, so tests read the order of inits and clears, the carriers of
// boosters, the rows of pickables and the bonus stage built.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "gameplay/finish/bonus_stage_behavior.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/progress/progress_test.h"
#include "gameplay/road/i_clearable.h"
#include "gameplay/road/i_content_receiver.h"
#include "gameplay/road/i_level_initable.h"
#include "gameplay/road/i_obstacle_rider.h"
#include "gameplay/road/i_pickable_gameplay_element.h"

namespace GameplayTest {

using BuildJournal = std::vector<std::string>;

// The static local of an inline function is one object for all source files that include this
// header. It outlives a single test, so SetUp empties it, and a test interested only in later
// entries clears it again midway.
inline BuildJournal& Built() {
    static BuildJournal journal;
    return journal;
}

// Serves six kinds of road content with one template body by implementing the road interfaces
// together. Init and Clear write to the journal, while attaching, pickability and listeners leave
// state that tests read directly.
class FakeRoadObject : public Engine::Component,
                       public Virelo::ILevelInitable,
                       public Virelo::IClearable,
                       public Virelo::IPickableGameplayElement,
                       public Virelo::IObstacleRider {
    ENGINE_COMPONENT(FakeRoadObject, "Test.FakeRoadObject")
public:
    std::string id;
    // Set by AttachToObstacle and not reset by Init or Clear, so an object reused for another
    // build still shows the earlier obstacle until a test sets this to null.
    Engine::GameObject* carrier = nullptr;

    void Init(const Virelo::AbstractLevelData& data) override {
        id = data.id;
        z_ = data.position.z;
        // A reused object may have been switched off by a pickup in the previous build, so Init
        // makes it pickable again.
        pickable_ = true;
        gameObject()->transform()->SetPosition(data.position);
        Built().push_back("init " + id);
    }
    void Clear() override {
        Built().push_back("clear " + id);
        // Switching the object off is what hands it back: the pools treat an inactive copy as free
        // to give out again.
        gameObject()->SetActive(false);
    }
    bool IsPickable() const override { return pickable_; }
    void SetPickable(bool pickable) override { pickable_ = pickable; }
    float PositionZ() const override { return z_; }
    void AddPickedUpListener(Virelo::IPickedUpListener* listener) override { listeners_.push_back(listener); }
    void RemovePickedUpListener(Virelo::IPickedUpListener* listener) override {
        std::erase(listeners_, listener);
    }
    void AttachToObstacle(Engine::GameObject* obstacle) override { carrier = obstacle; }

    // The squad takes it.
    void Take() {
        // Loops over a copy because a listener may unsubscribe inside OnPickedUp, and erasing from
        // listeners_ would invalidate the iterators of a loop running over it. A listener removed
        // midway is still called.
        const std::vector<Virelo::IPickedUpListener*> listeners = listeners_;
        for (Virelo::IPickedUpListener* listener : listeners)
            listener->OnPickedUp(*this);
    }
    size_t ListenerCount() const { return listeners_.size(); }

private:
    float z_ = 0.0f;
    bool pickable_ = true;
    std::vector<Virelo::IPickedUpListener*> listeners_;
};

// Remembers which record and which finish it was given. Init writes no journal entry, so the stage
// shows up there only when it is cleared.
class FakeStage : public Virelo::BonusStageBehavior {
    ENGINE_COMPONENT(FakeStage, "Test.FakeStage")
public:
    std::string stageId;
    Engine::GameObject* finish = nullptr;

    void Init(const Virelo::BonusStageData& stage, Engine::GameObject* finishObject) override {
        stageId = stage.id;
        finish = finishObject;
    }
    void Clear() override { Built().push_back("clear stage " + stageId); }
};

// Shows what a new character was told: the id of its record, and that a gun was asked for, though
// not which one.
class FakeCharacter : public Engine::Component,
                      public Virelo::IContentReceiver<Virelo::CharacterData>,
                      public Virelo::IGunEquipper {
    ENGINE_COMPONENT(FakeCharacter, "Test.FakeCharacter")
public:
    std::string characterId;
    bool armed = false;
    void SetContent(const Virelo::CharacterData& data) override { characterId = data.id; }
    void EquipGun() override { armed = true; }
};

class LevelBuildingTest : public ProgressTest {
protected:
    void SetUp() override {
        Built().clear();
        RegisterTemplates();
    }

    static void RegisterTemplates() {
        for (const char* name :
             {"T Gate", "T Obstacle", "T Booster", "T Environment", "T Finish", "T Enemy"}) {
            Register(name, [](Engine::GameObject* root) { root->AddComponent<FakeRoadObject>(); });
        }
        // Roads and guns are bare objects without a component, so nothing journals their building
        // or clearing and tests must look at the objects themselves.
        Register("T Road", [](Engine::GameObject*) {});
        Register("T Gun", [](Engine::GameObject*) {});
        Register("T Character", [](Engine::GameObject* root) { root->AddComponent<FakeCharacter>(); });
        for (const char* name : {"T Stage", "T Own Stage"}) {
            Register(name, [](Engine::GameObject* root) { root->AddComponent<FakeStage>(); });
        }
    }

    template <typename Record>
    static Record Named(std::string id, std::string prefab) {
        Record record;
        record.id = std::move(id);
        record.prefab = std::move(prefab);
        return record;
    }

    // A gun or character record marked as the default of its kind.
    template <typename Record>
    static Record Default(std::string id, std::string prefab) {
        Record record = Named<Record>(std::move(id), std::move(prefab));
        record.isDefault = true;
        return record;
    }

    // Makes a placement in a level, not a content record: its id has to match a database record of
    // the same kind, or the spawner skips it.
    template <typename Element>
    static Element At(std::string id, glm::vec3 position) {
        Element element;
        element.id = std::move(id);
        element.position = position;
        return element;
    }

    // One record of each kind under the kind's name ("gate", "road"...), plus three bonus stages.
    static std::shared_ptr<Virelo::LevelsDatabase> Database() {
        auto database = std::make_shared<Virelo::LevelsDatabase>();
        database->gatesData.push_back(Named<Virelo::GateData>("gate", "T Gate"));
        database->obstaclesData.push_back(Named<Virelo::ObstacleData>("obstacle", "T Obstacle"));
        database->boostersData.push_back(Named<Virelo::BoosterData>("booster", "T Booster"));
        database->environmentData.push_back(Named<Virelo::EnvironmentData>("environment", "T Environment"));
        database->finishData.push_back(Named<Virelo::FinishData>("finish", "T Finish"));
        database->enemiesData.push_back(Named<Virelo::EnemyData>("enemy", "T Enemy"));
        Virelo::RoadData road = Named<Virelo::RoadData>("road", "T Road");
        // Only the width is set. The length along z keeps its default, which the spawner tests
        // rely on to get no extra road piece.
        road.roadWidth = 5.0f;
        database->roadsData.push_back(road);
        database->gunsData.push_back(Default<Virelo::GunData>("pistol", "T Gun"));
        database->charactersData.push_back(Default<Virelo::CharacterData>("soldier", "T Character"));
        // The order matters, since a saved stage id picks by its remainder modulo three: 4 gives
        // index 1, stage_b.
        for (const char* id : {"stage_a", "stage_b", "stage_c"})
            database->bonusStages.push_back(Named<Virelo::BonusStageData>(id, "T Stage"));
        return database;
    }

    // Keeps the order of the spawned list, so the same index names the same object in both. Meant
    // for kinds whose template adds a FakeRoadObject; roads have none.
    static std::vector<FakeRoadObject*> Objects(const std::vector<Engine::Ref<Engine::GameObject>>& spawned) {
        std::vector<FakeRoadObject*> objects;
        for (const auto& object : spawned)
            objects.push_back(object->GetComponent<FakeRoadObject>());
        return objects;
    }

private:
    static void Register(const char* name, Engine::TemplateBuilder builder) {
        // SetUp runs before each test, and names may remain from an earlier one, so a name already
        // present keeps its first builder.
        if (!Engine::TemplateLibrary::Has(name)) Engine::TemplateLibrary::Register(name, std::move(builder));
    }
};

}  // namespace GameplayTest
