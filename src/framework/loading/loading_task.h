// One step of the start-up work that the loader runs before the game scene (the ads module queues its
// own). OnActivated does the work and must end with Complete, now or on a later frame. The first Complete
// fixes the status; an exception from OnActivated completes the task as Failed unless it had finished.
#pragma once

#include "engine/event/event.h"

namespace Virelo {

class LoadingTask {
public:
    enum class CompleteStatus { Skipped = 0, Completed = 1, Failed = 2 };

    LoadingTask() = default;
    virtual ~LoadingTask() = default;
    LoadingTask(const LoadingTask&) = delete;
    LoadingTask& operator=(const LoadingTask&) = delete;

    bool IsActive() const { return active_; }
    void SetIsActive(bool value) { active_ = value; }
    bool IsFinished() const { return finished_; }
    CompleteStatus Status() const { return status_; }
    Engine::Event<CompleteStatus>& OnCompleted() { return completed_; }

    // Called by the loader: marks the task active and runs its work.
    void Activate();
    void Complete(CompleteStatus status);

protected:
    virtual void OnActivated() = 0;

private:
    bool active_ = false;
    bool finished_ = false;
    CompleteStatus status_ = CompleteStatus::Skipped;
    Engine::Event<CompleteStatus> completed_;
};

}  // namespace Virelo
