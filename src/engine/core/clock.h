// Sources of frame time. The steady clock reads the system's monotonic clock (capped per frame so a stall
// cannot run hundreds of fixed steps); the manual clock advances one fixed step per frame and computes time
// as frame count times step, never as a running float sum, so long simulations stay exact.
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Moves to the next frame and returns its unscaled delta in seconds.
    virtual double Advance() = 0;
    // Unscaled time of the current frame (the sum of the deltas so far).
    virtual double UnscaledTime() const = 0;
    // Real time since the clock started; for the manual clock, the same as its unscaled time.
    virtual double RealtimeSinceStartup() const = 0;
};

inline constexpr double kMaximumFrameDelta = 1.0 / 3.0;

class ManualClock final : public IClock {
public:
    explicit ManualClock(double step = 1.0 / 60.0) : step_(step) {}
    double Advance() override {
        ++frames_;
        return step_;
    }
    double UnscaledTime() const override { return static_cast<double>(frames_) * step_; }
    double RealtimeSinceStartup() const override { return UnscaledTime(); }
    double Step() const { return step_; }

private:
    double step_;
    int64_t frames_ = 0;
};

class SteadyClock final : public IClock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()), last_(start_) {}
    double Advance() override {
        const auto now = std::chrono::steady_clock::now();
        double delta = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        if (delta > kMaximumFrameDelta) delta = kMaximumFrameDelta;
        unscaled_ += delta;
        return delta;
    }
    double UnscaledTime() const override { return unscaled_; }
    double RealtimeSinceStartup() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
    double unscaled_ = 0.0;
};

}  // namespace Engine
