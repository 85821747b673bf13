// What a spawn returns: the spawned text's behaviour, held by weak reference, with null-safe forms of what
// callers do with it afterwards. A spawn that made nothing returns an empty handle, and every call on it
// (or on a handle whose text is gone, or whose kind lacks that operation) does nothing, so callers chain
// without checking:
//   FloatingTextController::Spawn("Damage", "12", hit).SetText("15");
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "framework/floating_text/floating_text_base_behavior.h"

namespace Virelo {

class FloatingTextHandle {
public:
    FloatingTextHandle() = default;
    explicit FloatingTextHandle(FloatingTextBaseBehavior* behavior) : behavior_(behavior) {}

    FloatingTextBaseBehavior* Get() const { return behavior_.Get(); }
    template <typename T>
    T* As() const {
        return dynamic_cast<T*>(Get());
    }
    explicit operator bool() const { return Get() != nullptr; }

    // Replaces the callback raised when this spawn's animation ends.
    FloatingTextHandle& OnAnimationCompleted(SimpleCallback callback);
    // For a FloatingTextBehavior.
    FloatingTextHandle& SetText(std::string_view text);
    FloatingTextHandle& AddTimedCallback(float state, SimpleCallback callback);
    // For a FloatingTextUpgradesBehavior.
    FloatingTextHandle& SetIcon(const std::string& sprite, const Engine::Color& color);
    // For a FloatingTextUpgradesBehavior or a FollowingTextBehavior.
    FloatingTextHandle& Follow(Engine::Transform* target, const glm::vec3& offset);

private:
    Engine::Ref<FloatingTextBaseBehavior> behavior_;
};

}  // namespace Virelo
