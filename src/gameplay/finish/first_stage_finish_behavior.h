// The finish line at the end of the road. A character crossing it enters stage 2 through its own trigger
// (the line only has to be an IFirstStageFinish on the finish layer); the line itself plays its particles
// and tells its reached listeners, on every contact by a character still in play, so each further
// character replays the particles. The bonus stage behind the last line listens to it.
#pragma once

#include "engine/physics/collider.h"
#include "framework/callbacks/simple_events.h"
#include "gameplay/finish/finish_effects.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/road/i_clearable.h"
#include "gameplay/road/i_level_initable.h"
#include "gameplay/road/i_targetable.h"

namespace Virelo {

class FirstStageFinishBehavior : public OppositeMover,
                                 public ILevelInitable,
                                 public IClearable,
                                 public IFirstStageFinish {
    ENGINE_COMPONENT(FirstStageFinishBehavior, "Virelo.FirstStageFinishBehavior")
public:
    ParticleList particles;

    // Listeners of a previous level are dropped at each init.
    SimpleEvent& OnReached() { return onReached_; }

    void Init(const AbstractLevelData& data) override;
    void Clear() override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    SimpleEvent onReached_;
};

}  // namespace Virelo
