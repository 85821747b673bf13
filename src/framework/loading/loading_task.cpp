#include "framework/loading/loading_task.h"

namespace Virelo {

void LoadingTask::Activate() {
    active_ = true;
    try {
        OnActivated();
    } catch (...) {  // a task's failure is its status, not a log line
        Complete(CompleteStatus::Failed);
    }
}

void LoadingTask::Complete(CompleteStatus status) {
    if (finished_) return;
    status_ = status;
    finished_ = true;
    completed_.Raise(status);
}

}  // namespace Virelo
