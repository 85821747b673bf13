// Owns the level's movement mode and the registry of road movers. Each level load makes the mode anew from
// the level's movement type and road width; every frame of a run the mode advances and the squad is placed
// at its position. Drags from the in-game page's input handler go to the mode at any time (between runs
// they only move a position the next start overwrites). Every mover registers itself at init and leaves
// at clear; joining, it is set moving or still by the current mode's obstacle speed.
//
// A component on the game scene's controller object, beside the level controller that drives it. The
// mode, the squad and the registry are static so that movers can reach them without a scene lookup; the
// registry holds weak references, so a mover destroyed without leaving it is only skipped. Main thread
// only.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/movement/i_moved_squad.h"

namespace Virelo {

class InputHandler;
class MovementMode;
class MovementModeDatabase;
class OppositeMover;
class RoadData;

class MovementManager : public Engine::Component {
    ENGINE_COMPONENT(MovementManager, "Virelo.MovementManager")
public:
    std::shared_ptr<MovementModeDatabase> database;

    const MovementModeDatabase* Database() const { return database.get(); }
    bool IsInitialised() const { return initialised_; }
    void SetInitialised(bool initialised) { initialised_ = initialised; }

    // No mode, no squad, an empty registry.
    void Initialise();
    // The squad placed every frame of a run; set running or standing by the current mode.
    void SetPlayer(IMovedSquad* player);
    // The level's mode over its road. False, with an error naming the type, when the type has no
    // settings in the database or is neither Classic nor Sideways: there is then no mode and the level
    // cannot be played.
    bool SetUp(MovementModeType type, const RoadData& road);
    static void ResetMode();
    // The squad's start along the road; ignored during a run.
    static void SetSpawnPosition(float z);
    // Every mover and the squad stand still.
    static void StopAll();
    // How fast the road goes by: the forward speed in Classic plus the obstacle speed when enabled,
    // never below 0; 0 without a mode.
    static float CurrentSpeed();

    static MovementMode* CurrentMode();
    static void SetCurrentMode(std::unique_ptr<MovementMode> mode);
    static IMovedSquad* Player();
    static float RoadWidth();
    const InputHandler* ListenedInput() const { return inputHandler_.Get(); }

    // Added once; the current mode then sets it moving or still.
    static void RegisterMover(OppositeMover* mover);
    static void UnregisterMover(OppositeMover* mover);
    // The registered movers still alive, in registration order.
    static std::vector<OppositeMover*> Movers();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    void EnsureInitialised();
    void ListenToInput();
    void OnDrag(const glm::vec2& delta);

    Engine::Ref<InputHandler> inputHandler_;
    Engine::Subscription dragSubscription_;
    bool initialised_ = false;
    bool warnedNoInput_ = false;
};

}  // namespace Virelo
