/*
 * Owns the running routines and resumes each one when its wait is over. Start places a record in a
 * slot, appends the slot to order_ and runs the routine up to its first wait; RunFrame then walks
 * order_, asks IsReady and calls Resume. Ending is done in two stages: Finish destroys the
 * coroutine frame and marks the record, and Compact later removes the record and frees its slot.
 * The running flag keeps a routine from being destroyed while its own code or its condition is
 * executing.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"

namespace Engine {
namespace {
// Keeps exact multiples of the frame step from waiting one frame too long because of rounding. Game code
// passes durations as floats (1.0f / 10 is 0.1000000015), so the tolerance covers float precision at
// a few seconds, not only double rounding; a microsecond is far below any frame step.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.IsValid()) return {};
    if (!Object::IsAlive(host) || host->IsDestroyRequested()) {
        Debug::LogError("[Routine] A routine cannot be started on a destroyed host");
        return {};
    }
    GameObject* object = host->gameObject();
    if (!object->activeInHierarchy()) {
        Debug::LogWarningf("{} Routine couldn't be started because the game object '{}' is inactive!",
                           host->Tag(), object->name());
        return {};
    }

    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        ENGINE_ASSERT_MSG(slots_[slot] == nullptr, "[Routine] A free slot still holds a routine");
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back(nullptr);
    }
    auto record = std::make_unique<RoutineRecord>();
    record->generation = nextGeneration_++;
    // Generation 0 means no routine, so the counter skips it when it wraps around.
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    record->host = host;
    record->hostId = host->Id();
    record->hostObject = object;
    record->hostObjectId = object->Id();
    record->root = std::move(routine);
    // Must be set before the first resume, because every wait writes through this pointer. The
    // record lives behind a unique_ptr, so its address holds even when slots_ grows.
    record->root.handle().promise().record = record.get();
    record->current = record->root.handle();
    RoutineRecord& started = *record;
    slots_[slot] = std::move(record);
    order_.push_back(slot);
    object->routineCount_ += 1;

    const RoutineHandle handle{slot, started.generation};
    // Runs the routine synchronously, so one that never waits has already finished when the caller
    // receives its handle, and IsRunning then gives false.
    Resume(started);
    return handle;
}

// Gives null for an empty handle, a slot out of range or a slot since reused by another
// generation. A finished record is still found until Compact removes it, which is why IsRunning
// also tests finished.
RoutineRecord* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle.IsValid() || handle.slot >= slots_.size()) return nullptr;
    RoutineRecord* record = slots_[handle.slot].get();
    if (record == nullptr || record->generation != handle.generation) return nullptr;
    return record;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineRecord* record = Find(handle);
    return record != nullptr && !record->finished;
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(order_.begin(), order_.end(), [&](uint32_t slot) {
        return slots_[slot] != nullptr && !slots_[slot]->finished;
    }));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineRecord* record = Find(handle)) StopRecord(*record);
}

void RoutineScheduler::StopAllOnHost(const Component* host) {
    for (uint32_t slot : order_) {
        RoutineRecord* record = slots_[slot].get();
        if (record != nullptr && !record->finished && record->host == host) StopRecord(*record);
    }
}

void RoutineScheduler::StopAllOnObject(const GameObject* object) {
    for (uint32_t slot : order_) {
        RoutineRecord* record = slots_[slot].get();
        if (record != nullptr && !record->finished && record->hostObject == object) StopRecord(*record);
    }
}

void RoutineScheduler::StopAll() {
    // Indexed with the size re-read, because destroying a frame runs the destructors of its
    // locals, and these may reach back into the scheduler.
    for (size_t i = 0; i < order_.size(); ++i) {
        RoutineRecord* record = slots_[order_[i]].get();
        if (record != nullptr && !record->finished) StopRecord(*record);
    }
    Compact();
}

void RoutineScheduler::StopRecord(RoutineRecord& record) {
    if (record.finished) return;
    // The routine's code is on the call stack here, so its frame cannot be destroyed yet. Resume
    // or CheckCondition sees the request once control returns to it and finishes the record then.
    if (record.running) {
        record.stopRequested = true;
        return;
    }
    Finish(record);
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    ENGINE_ASSERT_MSG(!record.finished, "[Routine] A routine is finished twice");
    // Set before the frame is destroyed, so code run by its destructors already sees the routine
    // as ended and a further stop returns early.
    record.finished = true;
    record.condition = nullptr;
    // The count is touched only while the host object still exists; the id check comes before the
    // pointer is used.
    if (Object::Resolve(record.hostObjectId) == record.hostObject) {
        ENGINE_ASSERT_MSG(record.hostObject->routineCount_ > 0,
                          "[Routine] An object's routine count goes below zero");
        record.hostObject->routineCount_ -= 1;
    }
    // Destroying the root frame also destroys any nested frames, since each Routine being awaited
    // is held by the frame that awaits it.
    record.root.Reset();
    compactPending_ = true;
}

void RoutineScheduler::Resume(RoutineRecord& record) {
    // Resuming a coroutine that is already running is undefined behaviour.
    ENGINE_ASSERT_MSG(!record.running && !record.finished,
                      "[Routine] A running or finished routine is resumed");
    // The old wait is cleared first because the code about to run records its next one in the same
    // fields. Dropping the condition also releases whatever it captured.
    record.wait = WaitKind::None;
    record.condition = nullptr;
    record.running = true;
    // Returns when the routine reaches its next wait or its root ends. Exceptions do not come out
    // here: the promise stores them, and the root's is read below.
    record.current.resume();
    record.running = false;

    Routine::Handle root = record.root.handle();
    // Tested before stopRequested, so a routine that was told to stop during its last stretch is
    // finished once, not twice.
    if (root.done()) {
        if (root.promise().exception) {
            // The host may be gone by now, so its tag is used only if its id still resolves to it.
            const Component* host = Object::Resolve(record.hostId) == record.host ? record.host : nullptr;
            try {
                std::rethrow_exception(root.promise().exception);
            } catch (const std::exception& e) {
                Debug::LogErrorf("{} Exception in routine: {}", host != nullptr ? host->Tag() : "[Routine]",
                                 e.what());
            } catch (...) {
                Debug::LogErrorf("{} Exception in routine", host != nullptr ? host->Tag() : "[Routine]");
            }
        }
        Finish(record);
        return;
    }
    if (record.stopRequested) Finish(record);
}

bool RoutineScheduler::IsReady(RoutineRecord& record) {
    const TimeState& time = World::Current().time();
    // A routine never resumes in the frame in which it suspended: one that waits in frame 10 is
    // ready in frame 11 at the earliest, whatever it waits for.
    if (record.suspendedFrame >= time.frameCount) return false;
    switch (record.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            // With until at 0.3 and the clock at 0.2999995, the sum is 0.3000005 and the routine
            // resumes now, not a frame later.
            return time.scaledTime + kTimeTolerance >= record.until;
        case WaitKind::RealSeconds:
            return time.realtime + kTimeTolerance >= record.until;
        case WaitKind::Forever:
            return false;
        case WaitKind::OtherRoutine:
            // Start order matters here: if the awaited routine comes earlier in order_ and ends
            // during this walk, the waiter goes on in the same frame, otherwise in the next.
            return !IsRunning(record.awaited);
        case WaitKind::Condition:
        case WaitKind::Poll:
            return CheckCondition(record);
    }
    return false;
}

bool RoutineScheduler::CheckCondition(RoutineRecord& record) {
    // The condition may stop this routine (by deactivating its host, say); while it runs the record counts as
    // running, so the stop waits and the condition is not destroyed under its own feet.
    bool ready = false;
    record.running = true;
    try {
        ready = record.condition();
    } catch (const std::exception& e) {
        Debug::LogErrorf("{} Exception in a routine's wait condition: {}", record.host->Tag(), e.what());
        record.stopRequested = true;
    } catch (...) {
        Debug::LogErrorf("{} Exception in a routine's wait condition", record.host->Tag());
        record.stopRequested = true;
    }
    record.running = false;
    // A stop request or an exception ends the routine here and overrides the condition's own
    // answer.
    if (record.stopRequested) {
        Finish(record);
        return false;
    }
    return ready;
}

void RoutineScheduler::RunFrame() {
    // A resumed routine may start others, which append to order_; the size is re-read and the slot
    // looked up afresh on each pass, so no iterator has to survive that.
    for (size_t i = 0; i < order_.size(); ++i) {
        RoutineRecord* record = slots_[order_[i]].get();
        if (record == nullptr || record->finished || record->running) continue;
        // A routine whose host has been destroyed ends without being resumed, so its code does not
        // run on against a dead component.
        if (Object::Resolve(record->hostId) != record->host) {
            Finish(*record);
            continue;
        }
        if (IsReady(*record) && !record->finished) Resume(*record);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!compactPending_) return;
    compactPending_ = false;
    // Keeps the remaining slots in start order, which is the order RunFrame resumes them in. A
    // freed slot can be reused at once, since a new record gets a new generation and old handles
    // no longer match.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [&](uint32_t slot) {
                                    ENGINE_ASSERT_MSG(slots_[slot] != nullptr,
                                                      "[Routine] The start order names an empty slot");
                                    if (!slots_[slot]->finished) return false;
                                    slots_[slot].reset();
                                    freeSlots_.push_back(slot);
                                    return true;
                                }),
                 order_.end());
}

}  // namespace Engine
