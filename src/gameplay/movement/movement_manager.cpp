/*
 * Owns the current movement mode and drives the squad with it. SetUp builds the mode for a level
 * and hooks up the input once; from then on drags go to the mode, and Update advances it and
 * places the squad while the game is active. The mode, squad, road width and movers sit in one
 * static State, so the static accessors work without a manager instance, while the input
 * subscription belongs to the instance.
 */
#include "gameplay/movement/movement_manager.h"

#include <algorithm>

#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "gameplay/content/movement_mode_database.h"
#include "gameplay/content/road_data.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/movement/classic_movement_mode.h"
#include "gameplay/movement/input_handler.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/movement/sideways_movement_mode.h"

namespace Virelo {
namespace {

// The mode is owned here; the player and movers are weak references that can turn null, so they
// are tested at each use.
struct State {
    std::unique_ptr<MovementMode> mode;
    Engine::Ref<IMovedSquad> player;
    float roadWidth = 0.0f;
    std::vector<Engine::Ref<OppositeMover>> movers;
};

// Entries of movers that are gone (destroyed without leaving) and of the one asked for.
void EraseMover(std::vector<Engine::Ref<OppositeMover>>& movers, const OppositeMover* mover) {
    movers.erase(std::remove_if(movers.begin(), movers.end(),
                                [mover](const Engine::Ref<OppositeMover>& entry) {
                                    const OppositeMover* live = entry.Get();
                                    // With a null mover this removes just the dead entries, which
                                    // is how RegisterMover tidies the list.
                                    return live == nullptr || live == mover;
                                }),
                 movers.end());
}

// Built on the first call, so code that runs during static initialisation can use it whatever the
// order.
State& Statics() {
    static State state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "MovementManager.ResetStatics",
                                                   [] { MovementManager::ResetStatics(); });

// The type's name, or its number when it is not a member.
std::string TypeName(MovementModeType type) {
    const std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

std::unique_ptr<MovementMode> MakeMode(MovementModeType type, const MovementModeData& data, float roadWidth) {
    switch (type) {
        case MovementModeType::Classic:
            return std::make_unique<ClassicMovementMode>(data, roadWidth);
        case MovementModeType::Sideways:
            return std::make_unique<SidewaysMovementMode>(data, roadWidth);
    }
    // A type with no class of its own ends here, and SetUp reports it as a missing mode.
    return nullptr;
}

}  // namespace

void MovementManager::Initialise() {
    initialised_ = true;
    Statics().mode.reset();
    Statics().player.Reset();
    Statics().movers.clear();
}

void MovementManager::EnsureInitialised() {
    // Public entry points may run before Awake. The flag keeps the later Awake from initialising
    // again and wiping the mode and player they have set.
    if (!initialised_) Initialise();
}

void MovementManager::Awake() {
    EnsureInitialised();
}

void MovementManager::SetPlayer(IMovedSquad* player) {
    EnsureInitialised();
    // The cast finds the engine object behind the interface, whose lifetime the weak reference
    // follows; a null player gives a null reference.
    Statics().player = Engine::Ref<IMovedSquad>(dynamic_cast<const Engine::Object*>(player), player);
    MovementMode* mode = CurrentMode();
    // SetUp does the same for a player already set, so the squad gets its running state whichever
    // of the two calls comes first.
    if (player != nullptr && mode != nullptr) player->SetMoving(mode->Data().ForwardSpeedEnabled());
}

bool MovementManager::SetUp(MovementModeType type, const RoadData& road) {
    EnsureInitialised();
    ListenToInput();
    Statics().roadWidth = road.roadWidth;
    const MovementModeData* data = database != nullptr ? database->GetByType(type) : nullptr;
    // Replaces the previous mode even on failure: with no mode, Update does nothing and
    // CurrentSpeed returns 0.
    Statics().mode = data != nullptr ? MakeMode(type, *data, road.roadWidth) : nullptr;
    if (Statics().mode == nullptr) {
        Engine::Debug::LogErrorf(
            "[MovementManager] There is no movement mode '{0}' - the level cannot be played", TypeName(type));
        return false;
    }
    // The data cannot be null here, since a mode is made only from found data.
    if (IMovedSquad* player = Player()) player->SetMoving(data->ForwardSpeedEnabled());
    return true;
}

void MovementManager::ListenToInput() {
    // Keeps a repeated SetUp from adding a second listener, which would apply each drag twice.
    // While no handler is found, each SetUp tries again, but the warning is logged once.
    if (inputHandler_) return;
    InputHandler* handler = GamePages::Installed().GameInputHandler();
    if (handler == nullptr) {
        if (!warnedNoInput_)
            Engine::Debug::LogWarning("[MovementManager] The in-game page has no input handler");
        warnedNoInput_ = true;
        return;
    }
    inputHandler_ = handler;
    dragSubscription_ = handler->AddDragListener([this](const glm::vec2& delta) { OnDrag(delta); });
}

void MovementManager::OnDrag(const glm::vec2& delta) {
    // The mode is looked up at each drag, so the listener stays valid when SetUp replaces the
    // mode.
    if (MovementMode* mode = CurrentMode()) mode->HandleDrag(delta);
}

void MovementManager::ResetMode() {
    if (MovementMode* mode = CurrentMode()) mode->Reset();
}

void MovementManager::SetSpawnPosition(float z) {
    MovementMode* mode = CurrentMode();
    // The spawn point can be set only before the run; during it the call is ignored.
    if (mode == nullptr || GameController::IsGameActive()) return;
    // Also puts x and y back to 0: z = 5 gives (0, 0, 5).
    mode->SetPosition(glm::vec3{0.0f, 0.0f, 1.0f} * z);
}

void MovementManager::StopAll() {
    // A snapshot: a mover may leave the registry when it is stopped.
    const std::vector<Engine::Ref<OppositeMover>> movers = Statics().movers;
    for (const Engine::Ref<OppositeMover>& entry : movers) {
        if (OppositeMover* mover = entry.Get()) mover->SetMoving(false, 0.0f);
    }
    if (IMovedSquad* player = Player()) player->SetMoving(false);
}

float MovementManager::CurrentSpeed() {
    const MovementMode* mode = CurrentMode();
    if (mode == nullptr) return 0.0f;
    const MovementModeData& data = mode->Data();
    // Classic with forward speed 6 and enabled obstacle speed 4 gives 10; Sideways with the same
    // values gives 4. A negative sum is returned as 0.
    float speed = data.Type() == MovementModeType::Classic ? data.ForwardSpeed() : 0.0f;
    if (data.ObstaclesSpeedEnabled()) speed += data.ObstaclesSpeed();
    return std::max(speed, 0.0f);
}

void MovementManager::Update() {
    MovementMode* mode = CurrentMode();
    if (mode == nullptr || !GameController::IsGameActive()) return;
    // Advancing first lets the squad be placed at this frame's position, not the last one's.
    mode->Advance();
    if (IMovedSquad* player = Player()) player->PlaceSquad(mode->Position());
}

MovementMode* MovementManager::CurrentMode() {
    return Statics().mode.get();
}

void MovementManager::SetCurrentMode(std::unique_ptr<MovementMode> mode) {
    Statics().mode = std::move(mode);
}

IMovedSquad* MovementManager::Player() {
    return Statics().player.Get();
}

float MovementManager::RoadWidth() {
    return Statics().roadWidth;
}

void MovementManager::RegisterMover(OppositeMover* mover) {
    if (mover == nullptr) return;
    std::vector<Engine::Ref<OppositeMover>>& movers = Statics().movers;
    const bool known =
        std::any_of(movers.begin(), movers.end(),
                    [mover](const Engine::Ref<OppositeMover>& entry) { return entry.Get() == mover; });
    // A mover already listed keeps its one entry and does not have the mode applied again.
    if (known) return;
    EraseMover(movers, nullptr);
    movers.emplace_back(mover);
    if (MovementMode* mode = CurrentMode()) mode->ApplyToMover(*mover);
}

void MovementManager::UnregisterMover(OppositeMover* mover) {
    EraseMover(Statics().movers, mover);
}

std::vector<OppositeMover*> MovementManager::Movers() {
    // Plain pointers in registration order, for immediate use: they do not follow a mover's
    // destruction as the registry's references do.
    std::vector<OppositeMover*> live;
    for (const Engine::Ref<OppositeMover>& entry : Statics().movers) {
        if (OppositeMover* mover = entry.Get()) live.push_back(mover);
    }
    return live;
}

void MovementManager::OnDestroy() {
    // The listener captured this manager, so it must not outlive it.
    dragSubscription_.Reset();
    inputHandler_.Reset();
    initialised_ = false;
    Statics().mode.reset();
    Statics().movers.clear();
}

void MovementManager::ResetStatics() {
    // Clears the road width as well, which Initialise leaves alone.
    Statics() = State{};
}

}  // namespace Virelo
