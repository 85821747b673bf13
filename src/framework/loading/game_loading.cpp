/*
 * Runs start-up loading as coroutines over one shared state: the task queue first, then the next
 * scene, then Finish with the callback and the finished event. The routines poll the task,
 * operation and flag values once a frame, so other code steers them by changing that state between
 * frames. Messages reach listeners through the loading event, both from SetLoadingMessage and from
 * the scene loop.
 */
#include "framework/loading/game_loading.h"

#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "framework/tween/tween.h"

namespace Virelo {
namespace {

constexpr float kActivationProgress = 0.9f;

// Everything the loader remembers between calls sits here, so one assignment resets it and a new
// field is reset with no further code.
struct LoaderState {
    std::vector<std::shared_ptr<LoadingTask>> tasks;
    std::string message;
    std::shared_ptr<Engine::AsyncOperation> operation;
    bool manual = false;
    bool readyToHide = false;
    Engine::Event<float, const std::string&> loading;
    Engine::Event<> finished;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "GameLoading.ResetStatics",
                                                   [] { GameLoading::ResetStatics(); });

}  // namespace

void GameLoading::ResetStatics() {
    State() = LoaderState{};
}

void GameLoading::AddTask(std::shared_ptr<LoadingTask> task) {
    State().tasks.push_back(std::move(task));
}

Engine::Event<float, const std::string&>& GameLoading::OnLoading() {
    return State().loading;
}

Engine::Event<>& GameLoading::OnLoadingFinished() {
    return State().finished;
}

void GameLoading::SetLoadingMessage(std::string message) {
    LoaderState& state = State();
    state.message = std::move(message);
    const float progress = state.operation != nullptr ? state.operation->progress() : 0.0f;
    state.loading.Raise(progress, state.message);
}

const std::string& GameLoading::CurrentMessage() {
    return State().message;
}

std::shared_ptr<Engine::AsyncOperation> GameLoading::Operation() {
    return State().operation;
}

void GameLoading::LoadGameScene(std::function<void()> callback) {
    // Raised before the routine is started, so listeners have the message before any task runs.
    SetLoadingMessage("Loading..");
    Tween::StartRoutine(LoadRoutine(std::move(callback)));
}

void GameLoading::RunTasks(std::function<void()> callback) {
    Tween::StartRoutine(TasksRoutine(std::move(callback)));
}

void GameLoading::EnableManualControl() {
    State().manual = true;
}

void GameLoading::MarkAsReadyToHide() {
    State().readyToHide = true;
}

// Each task takes at least a frame; the next one is activated in the frame after the previous finished.
// A task that never finishes holds the loader here for good.
Engine::Routine GameLoading::TaskPhase() {
    // The size is read again on each pass, so a task queued by a running task still gets its turn.
    // Entries stay in the queue after they finish. An empty queue costs no frame, and three tasks
    // that finish inside Activate cost three.
    for (size_t index = 0; index < State().tasks.size();) {
        // Held by value: Activate may queue another task, and the vector could then reallocate
        // under a reference.
        const std::shared_ptr<LoadingTask> task = State().tasks[index];
        if (task != nullptr && !task->IsActive()) task->Activate();
        if (task == nullptr || task->IsFinished()) ++index;
        co_await Engine::NextFrame();
    }
}

Engine::Routine GameLoading::LoadRoutine(std::function<void()> callback) {
    // A mark left from an earlier load must not end this one. A mark made before LoadGameScene is
    // lost as well.
    State().readyToHide = false;
    // Taken before the tasks, so their time counts toward the minimum: after 1.5 s of tasks the
    // scene phase has to fill only 0.5 s more.
    const double start = Engine::Time::RealtimeSinceStartupAsDouble();
    co_await TaskPhase();

    const int next = Engine::SceneManager::GetActiveScene().buildIndex + 1;
    // With 3 scenes in the build and index 2 active, next is 3 and the routine ends here, without
    // the callback or the finished event.
    if (next >= Engine::SceneManager::SceneCountInBuildSettings()) {
        Engine::Debug::LogError("[Loading]: First scene is missing!");
        co_return;
    }
    const double deadline = start + kMinimumLoadingSeconds;
    const std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(next);
    State().operation = operation;
    // Held back before the first wait, so that the loop below decides when the scene may activate.
    operation->SetAllowSceneActivation(false);
    co_await Engine::NextFrame();
    for (;;) {
        const double now = Engine::Time::RealtimeSinceStartupAsDouble();
        State().loading.Raise(1.0f, State().message);
        if (operation->progress() >= kActivationProgress) operation->SetAllowSceneActivation(true);
        // The deadline delays the end of loading, not the activation: a scene ready after 0.8 s
        // activates then, and the loop runs on until 2.0 s.
        if (operation->isDone() && now >= deadline) break;
        co_await Engine::NextFrame();
    }

    if (State().manual) {
        // The reminder only logs, and it reads the flag when it fires. The wait below has no time
        // limit.
        Tween::DelayedCall(kReadyToHideReminderSeconds, [] {
            if (State().readyToHide) return;
            Engine::Debug::LogError(
                "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading "
                "process.");
        });
        while (!State().readyToHide)
            co_await Engine::NextFrame();
    }
    State().loading.Raise(1.0f, "Done");
    co_await Engine::NextFrame();
    Finish(callback);
}

Engine::Routine GameLoading::TasksRoutine(std::function<void()> callback) {
    co_await TaskPhase();
    Finish(callback);
}

void GameLoading::Finish(const std::function<void()>& callback) {
    // The callback runs before the event, so subscribers find its work done. If it throws, the
    // event is not raised.
    if (callback) callback();
    State().finished.Raise();
}

}  // namespace Virelo
