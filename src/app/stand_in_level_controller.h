// A level controller for trying the game flow in the window before levels are built: "loading" a level
// shows a plain road and its finish gate, and while a run is open F fails it and C completes it (its
// squad reaching the finish first, so the run counts as a win). Levels are known only by their rewards.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "gameplay/flow/base_level_controller.h"

namespace Virelo {

class StandInLevelController : public BaseLevelController {
    ENGINE_COMPONENT(StandInLevelController, "Virelo.StandInLevelController")
public:
    std::vector<int> levelRewards;           // one entry per level, in order
    Engine::Ref<Engine::GameObject> road;    // shown while a level is loaded; optional
    Engine::Ref<Engine::GameObject> finish;  // the finish that counts

    void Init() override;
    LevelLoadResult LoadLevel(int index) override;
    bool IsLevelLoaded() const override { return loaded_; }
    int LoadedLevelIndex() const override { return index_; }
    std::optional<int> LoadedRewardAmount() const override;
    const Engine::GameObject* KeptFinish() const override { return finish.Get(); }
    int LevelCount() const override { return static_cast<int>(levelRewards.size()); }
    void StartLevel() override;
    void Revive() override;
    void UnloadLevel() override;
    void UnloadAll() override { UnloadLevel(); }

    // The keys of a run: F fails it, C reaches the finish and completes it.
    void Update() override;

private:
    void ShowRoad(bool shown);

    bool loaded_ = false;
    int index_ = 0;
};

}  // namespace Virelo
