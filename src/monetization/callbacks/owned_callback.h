// A stored callback with an optional owner, as Tween::DelayedCall takes one: callbacks kept past the current
// call (an ad's result, a store's readiness) often belong to a page that a scene load destroys while the ads
// overlay and the managers live on. With an owner, the callback is dropped silently once the owner is gone;
// without one it always runs.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Virelo {

template <typename... Args>
class OwnedCallback {
public:
    OwnedCallback() = default;
    OwnedCallback(std::function<void(Args...)> callback, const Engine::Object* owner = nullptr)  // NOLINT
        : callback_(std::move(callback)), owner_(owner), owned_(owner != nullptr) {}

    // A callback was given (whether or not its owner still lives).
    bool IsSet() const { return static_cast<bool>(callback_); }
    bool OwnerGone() const { return owned_ && owner_.IsNull(); }
    // Calls it unless it is empty or its owner is gone.
    void Invoke(Args... args) const {
        if (!callback_ || OwnerGone()) return;
        callback_(args...);
    }

private:
    std::function<void(Args...)> callback_;
    Engine::Ref<const Engine::Object> owner_;
    bool owned_ = false;
};

}  // namespace Virelo
