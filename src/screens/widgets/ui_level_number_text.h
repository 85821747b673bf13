// The level caption ("LEVEL 3"), read from the stored level index. It refreshes when it starts, when the
// game flow reports a level change, and on the progress record's level and server-load events; every
// caption of the scene, hidden ones included, is in its registry for the flow's refresh after a win.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_scale_animation.h"

namespace Virelo {

class UILevelNumberText : public Engine::Component {
    ENGINE_COMPONENT(UILevelNumberText, "Virelo.UILevelNumberText")
public:
    static constexpr float kScaleMultiplier = 1.05f;
    static constexpr float kScaleDuration = 0.5f;

    // The scaling object, when the caption pops in and out; none by default.
    Engine::Ref<Engine::GameObject> uIScalableObject;

    void Refresh();
    void Show(bool immediately = false);
    void Hide(bool immediately = false);
    Engine::Text* LevelText() const { return levelText_.Get(); }

    void Awake() override;
    void Start() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<UIScaleAnimation>& Scalable();

    Engine::Ref<Engine::Text> levelText_;
    std::optional<UIScaleAnimation> scalable_;
    Engine::Subscription levelChanged_;
    Engine::Subscription serverLevel_;
    Engine::Subscription serverLoaded_;
};

}  // namespace Virelo
