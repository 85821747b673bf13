// The loader (static; its state lives for the whole process). It runs the queued loading tasks one after
// another, then loads the scene after the active one in the build list, allowing its activation as soon
// as it has loaded (progress 0.9), and ends loading ("Done", the callback, the finished event) no sooner
// than 2.0 s of real time after it began. In manual mode the end also waits for MarkAsReadyToHide.
// Its routines run on the tween runner, so without the runner nothing is loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/event/event.h"
#include "framework/loading/loading_task.h"

namespace Engine {
class AsyncOperation;
}

namespace Virelo {

class GameLoading {
public:
    using LoadingCallback = std::function<void(float state, const std::string& message)>;
    static constexpr double kMinimumLoadingSeconds = 2.0;
    static constexpr float kReadyToHideReminderSeconds = 10.0f;

    // No check for duplicates: tasks must be queued before the loader reaches the end of the queue.
    static void AddTask(std::shared_ptr<LoadingTask> task);
    static Engine::Event<float, const std::string&>& OnLoading();
    static Engine::Event<>& OnLoadingFinished();

    // Stores the message and raises OnLoading with the scene load's progress (0 before it starts).
    static void SetLoadingMessage(std::string message);
    static const std::string& CurrentMessage();
    // Sets the message "Loading.." and starts the load; callback (may be empty) runs when it has ended.
    static void LoadGameScene(std::function<void()> callback);
    // The queued tasks only: no scene, no message, and the ready-to-hide flag is left alone.
    static void RunTasks(std::function<void()> callback);
    static void EnableManualControl();
    static void MarkAsReadyToHide();
    // The scene load in progress, or null before the scene phase.
    static std::shared_ptr<Engine::AsyncOperation> Operation();

    static void ResetStatics();

private:
    static Engine::Routine LoadRoutine(std::function<void()> callback);
    static Engine::Routine TasksRoutine(std::function<void()> callback);
    static Engine::Routine TaskPhase();
    static void Finish(const std::function<void()>& callback);
};

}  // namespace Virelo
