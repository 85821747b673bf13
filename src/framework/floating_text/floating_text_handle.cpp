#include "framework/floating_text/floating_text_handle.h"

#include <utility>

#include "framework/floating_text/floating_text_behavior.h"
#include "framework/floating_text/floating_text_upgrades_behavior.h"
#include "framework/floating_text/following_text_behavior.h"

namespace Virelo {

FloatingTextHandle& FloatingTextHandle::OnAnimationCompleted(SimpleCallback callback) {
    if (FloatingTextBaseBehavior* behavior = Get()) behavior->OnAnimationCompleted = std::move(callback);
    return *this;
}

FloatingTextHandle& FloatingTextHandle::SetText(std::string_view text) {
    if (auto* behavior = As<FloatingTextBehavior>()) behavior->SetText(text);
    return *this;
}

FloatingTextHandle& FloatingTextHandle::AddTimedCallback(float state, SimpleCallback callback) {
    if (auto* behavior = As<FloatingTextBehavior>()) behavior->AddTimedCallback(state, std::move(callback));
    return *this;
}

FloatingTextHandle& FloatingTextHandle::SetIcon(const std::string& sprite, const Engine::Color& color) {
    if (auto* behavior = As<FloatingTextUpgradesBehavior>()) behavior->SetIcon(sprite, color);
    return *this;
}

FloatingTextHandle& FloatingTextHandle::Follow(Engine::Transform* target, const glm::vec3& offset) {
    if (auto* upgrades = As<FloatingTextUpgradesBehavior>()) upgrades->Follow(target, offset);
    if (auto* following = As<FollowingTextBehavior>()) following->Follow(target, offset);
    return *this;
}

}  // namespace Virelo
