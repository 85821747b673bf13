// Runs routines. Records live in a slot table (handles carry a generation, so a stale handle is harmless);
// the start order is a separate array of slots, walked by index with its size re-read, so a routine
// started during the walk is checked in the same walk (its frame stamp keeps it from resuming twice in
// one frame). Finished records are folded out after the walk.
//
// Stopping: a routine that is not executing is destroyed at once; one that is executing (it stopped
// itself, or deactivated its own host) is marked and destroyed when it next suspends, never while it runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/routine_record.h"

namespace Engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Returns no handle when the host is gone or inactive.
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOnHost(const Component* host);
    void StopAllOnObject(const GameObject* object);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // The routine step of a frame.
    void RunFrame();

private:
    RoutineRecord* Find(RoutineHandle handle) const;
    bool IsReady(RoutineRecord& record);
    bool CheckCondition(RoutineRecord& record);
    void Resume(RoutineRecord& record);
    void StopRecord(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    void Compact();

    std::vector<std::unique_ptr<RoutineRecord>> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> order_;
    uint32_t nextGeneration_ = 1;
    bool compactPending_ = false;
};

}  // namespace Engine
