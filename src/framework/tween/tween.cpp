#include "framework/tween/tween.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

Tween* instance = nullptr;

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "Tween.ResetStatics",
                                                   [] { Tween::ResetStatics(); });

}  // namespace

void Tween::ResetStatics() {
    instance = nullptr;
}

void Tween::Init(Engine::GameObject* host) {
    if (instance != nullptr) return;
    if (!Engine::Object::IsAlive(host)) {
        Engine::Debug::LogError("[Tween] There is no object to host the tween runner");
        return;
    }
    instance = host->AddComponent<Tween>();
}

bool Tween::IsRunning() {
    return instance != nullptr;
}

void Tween::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Engine::RoutineHandle Tween::StartRoutine(Engine::Routine routine) {
    if (instance == nullptr) {
        Engine::Debug::LogWarning("[Tween] No tween runner: the routine is not started");
        return {};
    }
    return instance->Component::StartRoutine(std::move(routine));
}

void Tween::StopRoutine(Engine::RoutineHandle handle) {
    if (instance == nullptr) return;
    instance->Component::StopRoutine(handle);
}

Engine::RoutineHandle Tween::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    return StartRoutine(Delay(delay, unscaled, std::move(callback)));
}

Engine::Routine Tween::Delay(float delay, bool unscaled, std::function<void()> callback) {
    if (unscaled) {
        co_await Engine::WaitRealSeconds(delay);
    } else {
        co_await Engine::WaitSeconds(delay);
    }
    if (callback) callback();
}

}  // namespace Virelo
