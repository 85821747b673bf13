// A UI callback list (a button's onClick): listeners added here live as long as the owner, or until
// RemoveAllListeners; Subscribe gives an RAII subscription for listeners with a shorter life.
#pragma once

#include <functional>
#include <vector>

#include "engine/event/event.h"

namespace Engine {

template <typename... Args>
class UiEvent {
public:
    void AddListener(std::function<void(Args...)> listener) {
        owned_.push_back(event_.Subscribe(std::move(listener)));
    }
    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> listener) {
        return event_.Subscribe(std::move(listener));
    }
    void RemoveAllListeners() {
        owned_.clear();
        event_.Clear();
    }
    void Invoke(Args... args) { event_.Raise(args...); }
    size_t ListenerCount() const { return event_.HandlerCount(); }

private:
    Event<Args...> event_;
    std::vector<Subscription> owned_;
};

}  // namespace Engine
