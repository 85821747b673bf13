// The finish line at the end of the bonus stage. The first character in play to cross it during a run counts
// the bonus stage as played in the save, tells the reached listeners (the bonus stage, which ends the run)
// and switches the line's collider off. Characters reaching it in the same fixed step arrive in one
// trigger pass, after the collider already went off, so the line keeps its own flag as well.
#pragma once

#include "engine/physics/collider.h"
#include "framework/callbacks/simple_events.h"
#include "gameplay/finish/finish_effects.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/road/i_clearable.h"

namespace Virelo {

class SecondStageFinishBehavior : public OppositeMover, public IClearable {
    ENGINE_COMPONENT(SecondStageFinishBehavior, "Virelo.SecondStageFinishBehavior")
public:
    ParticleList particles;
    Engine::Ref<Engine::Collider> finishCollider;

    SimpleEvent& OnReached() { return onReached_; }

    // Joins the road and can be crossed once.
    void Activate();
    void Clear() override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    SimpleEvent onReached_;
    bool crossed_ = false;
};

}  // namespace Virelo
