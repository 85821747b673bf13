/*
 * Runs a health bar's visibility and fill. Init binds it to a health source and comes first; Show
 * and Hide then switch hidden_ at once while the canvas group's alpha follows in a tween. All
 * alpha fades share one handle, so a new fade has to kill the previous one.
 */
#include "gameplay/characters/healthbar_behaviour.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/tween/image_tween_cases.h"
#include "framework/tween/ui_tween_cases.h"
#include "gameplay/characters/i_health.h"

namespace Virelo {

void HealthbarBehaviour::Init(Engine::Transform* target, const IHealth* health, bool alwaysVisible) {
    target_ = target != nullptr ? Engine::Ref<Engine::Transform>(target->gameObject(), target) : nullptr;
    // Not owned: the health source must stay alive while the bar reads it.
    health_ = health;
    alwaysVisible_ = alwaysVisible;
    hidden_ = !alwaysVisible;
    shownByDamage_ = false;
    if (Engine::Transform* bar = healthBarTransform.Get()) bar->SetLocalPosition(healthbarOffset);
    // A hidden bar stays off until shown: a live canvas costs its pass every frame, seen or not.
    SetBarActive(alwaysVisible);
    if (Engine::Image* fill = healthFillImage.Get()) fill->color = standartHealthbarColor;
    if (Engine::CanvasGroup* group = healthBarCanvasGroup.Get()) group->alpha = alwaysVisible ? 1.0f : 0.0f;
    initialised_ = true;
}

void HealthbarBehaviour::FaceCamera() {
    if (!initialised_) return;
    Engine::Transform* bar = healthBarTransform.Get();
    Engine::Camera* camera = Engine::Camera::Main();
    if (bar == nullptr || camera == nullptr) return;
    // Copies the camera's rotation instead of aiming at its position, which keeps the bar parallel
    // to the view plane.
    bar->SetRotation(camera->transform()->rotation());
}

void HealthbarBehaviour::Show() {
    if (!hidden_) return;
    hidden_ = false;
    SetBarActive(true);
    // A fade-out still under way would otherwise finish and switch the bar off again.
    fade_.Kill();
    if (Engine::CanvasGroup* group = healthBarCanvasGroup.Get())
        fade_ = UITweenCases::FadeTo(group, 1.0f, kFadeDuration);
}

void HealthbarBehaviour::Hide() {
    if (hidden_) return;
    // Set before the fade ends, so a second Hide does nothing and a Show during the fade can turn
    // it around.
    hidden_ = true;
    fade_.Kill();
    Engine::CanvasGroup* group = healthBarCanvasGroup.Get();
    if (group == nullptr) {
        SetBarActive(false);
        return;
    }
    Engine::Ref<HealthbarBehaviour> self(this);
    fade_ = UITweenCases::FadeTo(group, 0.0f, kFadeDuration).OnComplete([self] {
        // The object goes inactive only once the fade is done; doing it earlier would cut the fade
        // short.
        if (HealthbarBehaviour* bar = self.Get()) bar->SetBarActive(false);
    });
}

float HealthbarBehaviour::FillShare() const {
    // Callers check health_ for null first. A maximum of 0 gives an empty bar instead of a
    // division by zero: 50 of 200 gives 0.25, 0 of 0 gives 0.
    const float max = health_->MaxHealth();
    return max > 0.0f ? health_->CurrentHealth() / max : 0.0f;
}

void HealthbarBehaviour::Refresh() {
    // There is no check of hidden_, so the fill is already right when the bar is next shown.
    if (health_ == nullptr) return;
    const float fill = FillShare();
    if (Engine::Image* image = healthFillImage.Get()) image->fillAmount = fill;
    if (Engine::Image* image = maskFillImage.Get()) image->fillAmount = fill;
}

void HealthbarBehaviour::RefreshAnimated() {
    if (hidden_ || health_ == nullptr) return;
    const float fill = FillShare();
    if (Engine::Image* image = healthFillImage.Get()) image->fillAmount = fill;
    // The mask restarts from wherever the previous tween left it, so quick successive hits make
    // one continuous movement.
    fill_.Kill();
    if (Engine::Image* mask = maskFillImage.Get())
        fill_ = ImageTweenCases::FillTo(mask, fill, kMaskDuration).SetEasing(Ease::Type::QuintIn);
    Engine::CanvasGroup* group = healthBarCanvasGroup.Get();
    if (alwaysVisible_ || group == nullptr) return;
    // shownByDamage_ limits the fade-in to the first drop: with a maximum of 100, health 70 starts
    // it, 40 does not restart it, and 100 fades out and rearms it.
    if (fill < 1.0f && !shownByDamage_) {
        shownByDamage_ = true;
        fade_.Kill();
        fade_ = UITweenCases::FadeTo(group, 1.0f, kDamageFadeDuration);
    } else if (fill >= 1.0f) {
        shownByDamage_ = false;
        fade_.Kill();
        fade_ = UITweenCases::FadeTo(group, 0.0f, kDamageFadeDuration);
    }
}

void HealthbarBehaviour::HideImmediately() {
    hidden_ = true;
    fade_.Kill();
    SetBarActive(false);
    if (Engine::CanvasGroup* group = healthBarCanvasGroup.Get()) group->gameObject()->SetActive(false);
}

void HealthbarBehaviour::SetBarActive(bool active) {
    if (Engine::Transform* bar = healthBarTransform.Get()) bar->gameObject()->SetActive(active);
}

}  // namespace Virelo
