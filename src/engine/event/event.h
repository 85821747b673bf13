// TEMPORARY stand-in until the events module lands.
#pragma once
#include <functional>
#include <memory>
#include <vector>
namespace Engine {
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> reset) : reset_(std::move(reset)) {}
    Subscription(Subscription&& o) noexcept : reset_(std::move(o.reset_)) { o.reset_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        Reset();
        reset_ = std::move(o.reset_);
        o.reset_ = nullptr;
        return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() {
        if (reset_) reset_();
        reset_ = nullptr;
    }

private:
    std::function<void()> reset_;
};
template <typename... Args>
class Event {
public:
    Subscription Subscribe(std::function<void(Args...)> f) {
        auto slot = std::make_shared<std::function<void(Args...)>>(std::move(f));
        slots_->push_back(slot);
        std::weak_ptr<std::vector<std::shared_ptr<std::function<void(Args...)>>>> w = slots_;
        return Subscription([w, slot] {
            if (auto s = w.lock()) std::erase(*s, slot);
        });
    }
    void Raise(Args... args) {
        auto copy = *slots_;
        for (auto& s : copy)
            (*s)(args...);
    }

private:
    std::shared_ptr<std::vector<std::shared_ptr<std::function<void(Args...)>>>> slots_ =
        std::make_shared<std::vector<std::shared_ptr<std::function<void(Args...)>>>>();
};
}  // namespace Engine
