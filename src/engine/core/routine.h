// Routines: code that resumes on later frames, written as C++20 coroutines returning `Routine`.
//
//   Routine Blink(Ref<Light> light) { for (;;) { light->Toggle(); co_await WaitSeconds(0.5f); } }
//   host->StartRoutine(Blink(light));
//
// A routine runs at once up to its first wait (synchronous start). It may wait for the next frame, for
// scaled or real seconds, for a condition, for another routine to end (its handle), for anything with
// IsDone() held by shared_ptr (a scene load, a request), or run a nested routine to its end. Routines are
// member functions or free functions taking parameters by value: a capturing lambda must never itself be
// a coroutine, because its captures die with the lambda object while the coroutine still runs.
//
// The scheduler owns each root coroutine frame; a nested routine's frame is owned by the awaiting frame.
// Waits write into the root's record, which the scheduler checks in the routine step of every frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

struct RoutineRecord;

struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no routine
    bool IsValid() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    ScaledSeconds,
    RealSeconds,
    Forever,
    Condition,
    Poll,
    OtherRoutine
};

class Routine;

namespace Detail {
template <typename T>
concept HasIsDone = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};
template <typename T>
concept IsAwaiter = requires(T t) {
    { t.await_ready() } -> std::convertible_to<bool>;
};
}  // namespace Detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting routine, when nested
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        template <typename T>
        decltype(auto) await_transform(T&& awaitable) {
            if constexpr (std::is_same_v<std::remove_cvref_t<T>, RoutineHandle>) {
                return WaitForRoutineHandle(awaitable);
            } else if constexpr (Detail::IsAwaiter<std::remove_cvref_t<T>>) {
                return std::forward<T>(awaitable);
            } else {
                return TransformShared(std::forward<T>(awaitable));
            }
        }

    private:
        template <typename T>
        requires Detail::HasIsDone<T>
        auto TransformShared(std::shared_ptr<T> target);
        static struct WaitForRoutine WaitForRoutineHandle(RoutineHandle other);
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    // Awaiting a routine runs it as a nested step of the current one, to its end.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    Handle handle_;
};

// Shared by the awaitables: where the suspended routine records what it waits for.
struct WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    static RoutineRecord& RecordOf(Routine::Handle handle) { return *handle.promise().record; }
};

struct NextFrame : WaitAwaiterBase {
    void await_suspend(Routine::Handle handle) const;
};

// Scaled seconds: does not advance while the time scale is 0. Zero, negative or NaN waits resume on the
// next frame; infinity waits for ever.
struct WaitSeconds : WaitAwaiterBase {
    explicit WaitSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle handle) const;
    double seconds;
};

// Real seconds since start-up, whatever the time scale.
struct WaitRealSeconds : WaitAwaiterBase {
    explicit WaitRealSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle handle) const;
    double seconds;
};

// Checked in the routine step of every later frame; resumes the first time it holds.
struct WaitUntil : WaitAwaiterBase {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    void await_suspend(Routine::Handle handle);
    std::function<bool()> condition;
};

// Resumes once the other routine has ended or was stopped (at once if it already has).
struct WaitForRoutine : WaitAwaiterBase {
    explicit WaitForRoutine(RoutineHandle other) : other(other) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle handle) const;
    RoutineHandle other;
};

// Anything with IsDone() held by shared_ptr: a scene load, a web request.
struct WaitForDone : WaitAwaiterBase {
    explicit WaitForDone(std::function<bool()> isDone) : isDone(std::move(isDone)) {}
    bool await_ready() const { return isDone(); }
    void await_suspend(Routine::Handle handle);
    std::function<bool()> isDone;
};

template <typename T>
requires Detail::HasIsDone<T>
auto Routine::promise_type::TransformShared(std::shared_ptr<T> target) {
    return WaitForDone([target = std::move(target)] { return target == nullptr || target->IsDone(); });
}

inline WaitForRoutine Routine::promise_type::WaitForRoutineHandle(RoutineHandle other) {
    return WaitForRoutine(other);
}

}  // namespace Engine
