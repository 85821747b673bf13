/*
 * Connects co_await to the scheduler by turning each kind of wait into fields of the routine's
 * record. A wait stores the suspended frame, the kind of wait, the current frame number and
 * whatever that kind needs, such as a time or a condition; the scheduler reads these later to
 * decide when to resume. Nested routines share the root's record and pass control directly between
 * parent and child.
 */
#include "engine/core/routine.h"

#include <cmath>

#include "engine/core/routine_record.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

void Suspend(RoutineRecord& record, std::coroutine_handle<> current, WaitKind kind) {
    // This is the innermost frame, not the root: resuming the root while it awaits a nested
    // routine would skip past the child.
    record.current = current;
    record.wait = kind;
    record.suspendedFrame = World::Current().time().frameCount;
}

// Zero, negative and NaN resume next frame; infinity never.
void SuspendForSeconds(RoutineRecord& record, Routine::Handle handle, double seconds, WaitKind kind,
                       double now) {
    if (std::isinf(seconds) && seconds > 0) {
        Suspend(record, handle, WaitKind::Forever);
        return;
    }
    // Written as a negated comparison so that NaN, for which every ordering test is false, lands
    // here too.
    if (!(seconds > 0.0)) {
        Suspend(record, handle, WaitKind::NextFrame);
        return;
    }
    Suspend(record, handle, kind);
    record.until = now + seconds;
}

}  // namespace

// A finished nested routine hands control straight to its parent. A root has no continuation, so
// the no-op handle returns control to whoever called resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    std::coroutine_handle<> continuation = finished.promise().continuation;
    if (continuation) return continuation;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineRecord* record = parent.promise().record;
    handle_.promise().record = record;
    handle_.promise().continuation = parent;
    // Returning the child's handle starts it at once, within the same resume call as the parent.
    return handle_;
}

// Runs in the parent after the child has ended, so an exception climbs one nesting level at a time
// until something catches it or it reaches the root.
void Routine::await_resume() {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    Suspend(RecordOf(handle), handle, WaitKind::NextFrame);
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    SuspendForSeconds(RecordOf(handle), handle, seconds, WaitKind::ScaledSeconds,
                      World::Current().time().scaledTime);
}

void WaitRealSeconds::await_suspend(Routine::Handle handle) const {
    SuspendForSeconds(RecordOf(handle), handle, seconds, WaitKind::RealSeconds,
                      World::Current().time().realtime);
}

void WaitUntil::await_suspend(Routine::Handle handle) {
    RoutineRecord& record = RecordOf(handle);
    Suspend(record, handle, WaitKind::Condition);
    // Moved into the record, which then owns the callable until the scheduler clears it. The
    // condition has not been tested yet, so even one that already holds waits for a later frame.
    record.condition = std::move(condition);
}

// An empty or outdated handle counts as not running, so waiting on it goes on without suspending.
bool WaitForRoutine::await_ready() const noexcept {
    return !World::Current().routines().IsRunning(other);
}

void WaitForRoutine::await_suspend(Routine::Handle handle) const {
    RoutineRecord& record = RecordOf(handle);
    Suspend(record, handle, WaitKind::OtherRoutine);
    record.awaited = other;
}

void WaitForDone::await_suspend(Routine::Handle handle) {
    RoutineRecord& record = RecordOf(handle);
    Suspend(record, handle, WaitKind::Poll);
    record.condition = std::move(isDone);
}

}  // namespace Engine
