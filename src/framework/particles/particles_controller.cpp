/*
 * Registers named particles, plays them from their pools and retires the plays that have ended. A
 * play looks its particle up by hash, takes a system from the pool and wraps it in a case, which
 * joins the active list at once or waits in the pending list for a tween call. A routine on the
 * component walks the active list at a fixed frame interval. Registry and lists are static and
 * used on the main thread, so destroying a controller empties them whichever controller filled
 * them.
 */
#include "framework/particles/particles_controller.h"

#include <unordered_map>
#include <utility>

#include "engine/content/key_hash.h"
#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {
namespace {

// Pairs a waiting tween call with its case. The raw pointer serves only to recognise the entry;
// the call's closure holds the shared pointer that keeps the case alive.
struct PendingStart {
    TweenCaseHandle delayedCall;
    const ParticleCase* particleCase = nullptr;
};

// A case is on one list at a time: pending until its delay has passed, then active. The active
// list shares ownership, so a play goes on when the caller drops the returned handle.
struct ControllerState {
    std::unordered_map<int32_t, std::shared_ptr<Particle>> registry;
    std::vector<std::shared_ptr<ParticleCase>> active;
    std::vector<PendingStart> pending;
};

// Never destroyed: pending starts hold tween cases, whose pools may be gone by the time statics die.
ControllerState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static auto* state = new ControllerState();
    return *state;
}

// Swaps the last entry into the gap; the pass has already looked at every entry after i.
std::shared_ptr<ParticleCase> TakeAt(std::vector<std::shared_ptr<ParticleCase>>& active, size_t i) {
    std::shared_ptr<ParticleCase> taken = std::move(active[i]);
    if (i + 1 != active.size()) active[i] = std::move(active.back());
    active.pop_back();
    return taken;
}

// The first test is needed because a case without a limit holds -1, which any game time from 0 on
// would exceed. The end itself is not yet past: a case ending at 10.5 expires on the first pass
// after 10.5.
bool Expired(const ParticleCase& particleCase) {
    return particleCase.EndTime() != ParticleCase::kNoEndTime &&
           Engine::Time::CurrentTime() > particleCase.EndTime();
}

// Failed plays return this and not null, so callers can chain setters without a check.
std::shared_ptr<ParticleCase> Inert() {
    return std::make_shared<ParticleCase>();
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "ParticlesController.ResetStatics",
                                                   [] { ParticlesController::ResetStatics(); });

}  // namespace

void ParticlesController::Init() {
    // A refused particle is logged and the rest are still registered.
    for (const std::shared_ptr<Particle>& particle : particles)
        RegisterParticle(particle);
    // OnEnable may run before Init; this flag keeps it from starting the cleanup until the
    // particles are registered.
    initialised_ = true;
    StartCleanup();
}

int32_t ParticlesController::RegisterParticle(const std::shared_ptr<Particle>& particle) {
    if (particle == nullptr || !particle->HasName()) {
        Engine::Debug::LogError("[Particle Controller]: Particle can't be initialized with empty name!");
        return kRegistrationFailed;
    }
    if (!particle->HasPrefab()) {
        Engine::Debug::LogError(
            "[Particle Controller]: Particle can't be initialized without linked prefab!");
        return kRegistrationFailed;
    }
    // The hash is the only key, so two different names with equal hashes count as duplicates and
    // the second is refused.
    const int32_t hash = Engine::KeyHash(particle->particleName);
    if (State().registry.contains(hash)) {
        Engine::Debug::LogErrorf("[Particle Controller]: Particle with name {0} already register!",
                                 particle->particleName);
        return kRegistrationFailed;
    }
    // Reached only after every check has passed, so a refused particle gets no pool from this
    // call.
    particle->Init();
    State().registry.emplace(hash, particle);
    // Callers can keep the hash and play by it, which saves hashing the name each time.
    return hash;
}

int32_t ParticlesController::RegisterParticle(std::string name, std::string prefab) {
    return RegisterParticle(std::make_shared<Particle>(std::move(name), std::move(prefab)));
}

bool ParticlesController::HasParticle(std::string_view name) {
    return HasParticle(Engine::KeyHash(name));
}

bool ParticlesController::HasParticle(int32_t hash) {
    return State().registry.contains(hash);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(std::string_view name, float delay) {
    const auto found = State().registry.find(Engine::KeyHash(name));
    if (found == State().registry.end()) {
        Engine::Debug::LogErrorf("[Particles System]: Particle with type {0} is missing!", name);
        return Inert();
    }
    return PlayParticle(found->second.get(), delay);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(int32_t hash, float delay) {
    const auto found = State().registry.find(hash);
    if (found == State().registry.end()) {
        Engine::Debug::LogErrorf("[Particles System]: Particle with hash {0} is missing!", hash);
        return Inert();
    }
    return PlayParticle(found->second.get(), delay);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(Particle* particle, float delay) {
    if (particle == nullptr) {
        Engine::Debug::LogError(
            "PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance.");
        return Inert();
    }
    // A particle whose pool is gone (its controller was destroyed) must not make a pool nobody destroys.
    if (particle->ParticlePool() == nullptr) {
        Engine::Debug::LogErrorf("PlayParticle error: particle {0} is not initialised.",
                                 particle->particleName);
        return Inert();
    }
    // Nothing is taken from the pool for a template without a system: the object could never be retired.
    if (!particle->HasParticleSystem()) return std::make_shared<ParticleCase>(nullptr, false, true);
    Engine::ParticleSystem* system = particle->ParticlePool()->Get<Engine::ParticleSystem>();
    if (system == nullptr) return Inert();  // a capped, full pool (the pool has said why)
    // The last argument marks the object as the pool's, so ending the case takes it off any parent
    // the caller gave it.
    return StartSystem(system, delay, true);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(Engine::ParticleSystem* particleSystem,
                                                                float delay) {
    if (particleSystem == nullptr) {
        Engine::Debug::LogError(
            "PlayParticle error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem "
            "instance.");
        return Inert();
    }
    return StartSystem(particleSystem, delay, false);
}

std::shared_ptr<ParticleCase> ParticlesController::StartSystem(Engine::ParticleSystem* particleSystem,
                                                               float delay, bool resetParent) {
    // The object has to be active before the case is made, because without a delay the constructor
    // plays the system straight away.
    particleSystem->gameObject()->SetActive(true);
    // Zero and negative delays start now.
    const bool delayed = delay > 0.0f;
    auto particleCase = std::make_shared<ParticleCase>(particleSystem, delayed, resetParent);
    if (!delayed) {
        State().active.push_back(particleCase);
        return particleCase;
    }
    // The closure shares ownership of the case, so the case is still there when the delay ends,
    // even if the caller kept nothing.
    TweenCaseHandle call = Tween::DelayedCall(delay, [particleCase] { StartDelayed(particleCase); });
    if (!call.isActive()) {  // no tween runner to wait on (it has said so): better early than never
        StartDelayed(particleCase);
        return particleCase;
    }
    // Recorded so that ResetStatics can kill the call, and StartDelayed can find the entry by its
    // case.
    State().pending.push_back(PendingStart{std::move(call), particleCase.get()});
    return particleCase;
}

// A start whose system was destroyed meanwhile, or whose case the caller has already ended, is dropped.
void ParticlesController::StartDelayed(const std::shared_ptr<ParticleCase>& particleCase) {
    // The entry goes before the checks below, so a dropped start leaves nothing pending. When
    // there was no runner to wait on, no entry exists and the erase finds none.
    std::vector<PendingStart>& pending = State().pending;
    std::erase_if(pending,
                  [&](const PendingStart& start) { return start.particleCase == particleCase.get(); });
    if (!particleCase->IsLive() || particleCase->IsForceStopped()) return;
    particleCase->ParticleSystem()->Play();
    // Listed only now: on the active list during the delay, its stopped system would look dead and
    // the pass would retire it before it began.
    State().active.push_back(particleCase);
}

void ParticlesController::CleanupPass() {
    std::vector<std::shared_ptr<ParticleCase>>& active = State().active;
    // Walks from the end because TakeAt fills the gap with the last entry: with [A, B, C, D] and i
    // = 1, D moves to slot 1, already looked at, and the pass goes on with A. Plays added by a
    // callback land behind i and wait for the next pass.
    for (size_t i = active.size(); i-- > 0;) {
        if (i >= active.size()) {  // a callback destroyed the controller, which emptied the list
            // The loop resumes from the new size: 0 ends it, and otherwise the last remaining
            // entry is next.
            i = active.size();
            continue;
        }
        ParticleCase* entry = active[i].get();
        // Tested first, since the steps below need a live system. The entry is dropped without
        // Disable: a disabled case has already raised its callbacks, and one whose system was
        // destroyed gets none from this pass.
        if (entry == nullptr || entry->ParticleSystem() == nullptr || entry->IsDisabled()) {
            TakeAt(active, i);
            continue;
        }
        // Tested before expiry, so a force-stopped case is not handed to Disable here, which would
        // deactivate an object that its owner is to deactivate.
        if (entry->IsForceStopped()) {
            entry->ParticleSystem()->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
            TakeAt(active, i);
            continue;
        }
        // The case leaves the list before Disable runs, because a callback may play another effect
        // or empty the list. The returned pointer keeps the case alive through the call.
        if (Expired(*entry) || !entry->ParticleSystem()->IsAlive(true)) TakeAt(active, i)->Disable();
    }
}

size_t ParticlesController::ActiveCount() {
    return State().active.size();
}

size_t ParticlesController::PendingCount() {
    return State().pending.size();
}

void ParticlesController::StartCleanup() {
    // One routine per controller is enough. On an inactive object nothing starts here, and
    // OnEnable tries again.
    if (cleanupRunning_ || !gameObject()->activeInHierarchy()) return;
    cleanupRunning_ = true;
    StartRoutine(CleanupRoutine());
}

Engine::Routine ParticlesController::CleanupRoutine() {
    for (;;) {
        // The interval is counted in frames, so how long an expired case lingers depends on the
        // frame rate.
        for (int frame = 0; frame < kCleanupInterval; ++frame)
            co_await Engine::NextFrame();
        CleanupPass();
    }
}

// Deactivation stops the routine; it starts again with the object.
void ParticlesController::OnEnable() {
    if (initialised_) StartCleanup();
}

void ParticlesController::OnDisable() {
    // Left up, the flag would make StartCleanup return early at the next enable, and finished
    // plays would no longer be retired.
    cleanupRunning_ = false;
}

void ParticlesController::OnDestroy() {
    // Registrations do not carry over to a later controller, whose own Init has to register its
    // particles again.
    ResetStatics();
}

void ParticlesController::ResetStatics() {
    ControllerState& state = State();
    // Killed before the lists are emptied: a call left running would later put its case on the
    // active list again.
    for (PendingStart& start : state.pending)
        TweenExtensions::KillIfActive(start.delayedCall);
    state.pending.clear();
    // The cases are dropped without Disable, so a reset raises none of their callbacks.
    state.active.clear();
    // Moved out before the pools go, so code reached from DestroyPool finds an empty registry and
    // not the one being walked. A particle that a caller still holds then has no pool, and
    // PlayParticle refuses it.
    std::unordered_map<int32_t, std::shared_ptr<Particle>> registry = std::move(state.registry);
    // A moved-from map is valid but not guaranteed to be empty.
    state.registry.clear();
    for (auto& [hash, particle] : registry)
        particle->DestroyPool();
}

}  // namespace Virelo
