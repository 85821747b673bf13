/*
 * Runs one overlay with two displays that exclude each other, a toast and a loading panel. Static
 * calls look up the started instance and act on it. A toast passes from Show through a timer to
 * FadeOut, and the timer and the fade take turns in one handle, so killing that handle stops
 * whichever is pending. Both displays share a canvas group, whose alpha has to be back at 1 before
 * either is shown.
 */
#include "framework/system_message/system_message.h"

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"
#include "framework/tween/ui_tween_cases.h"
#include "framework/ui/ui_extensions.h"
#include "framework/ui/ui_utils.h"

namespace Virelo {
namespace {

Engine::Ref<SystemMessage>& InstanceRef() {
    static Engine::Ref<SystemMessage> instance;
    return instance;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "SystemMessage.ResetStatics",
                                                   [] { SystemMessage::ResetStatics(); });

// Accepts null, so a template may leave a panel unlinked.
void SetActive(Engine::GameObject* object, bool value) {
    if (object != nullptr) object->SetActive(value);
}

}  // namespace

SystemMessage* SystemMessage::Instance() {
    return InstanceRef().Get();
}

void SystemMessage::ResetStatics() {
    InstanceRef().Reset();
}

void SystemMessage::Start() {
    // A later copy leaves before it adds a listener or touches any panel.
    if (Instance() != nullptr) return;
    InstanceRef() = this;
    if (auto* scaler = GetComponent<Engine::CanvasScaler>()) UIUtils::ApplyScalerMatch(*scaler);
    auto* group = GetComponent<Engine::CanvasGroup>();
    // Toasts fade through this group, so one is added when the template has none.
    canvasGroup_ = group != nullptr ? group : gameObject()->AddComponent<Engine::CanvasGroup>();
    UIExtensions::AddPointerListener(messageText, Engine::EventTriggerType::PointerClick,
                                     [](Engine::PointerEventData&) { HideMessage(); });
    // Both panels start hidden, whatever state the template was authored in.
    SetActive(loadingPanelObject, false);
    SetMessagePanelActive(false);
}

void SystemMessage::Update() {
    if (!loadingShown_ || loadingIconRectTransform == nullptr) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02 s
    // turns the icon by -1 degree.
    loadingIconRectTransform->Rotate({0.0f, 0.0f, kIconDegreesPerSecond * Engine::Time::DeltaTime()});
}

void SystemMessage::ShowMessage(const std::string& message, float duration) {
    SystemMessage* instance = Instance();
    if (instance == nullptr) {
        Engine::Debug::Log("[System Message]: " + message);
        Engine::Debug::LogError(
            "[System Message]: ShowMessage() method has called, but module isn't initialized!");
        return;
    }
    instance->Show(message, duration);
}

void SystemMessage::Show(const std::string& message, float duration) {
    if (loadingShown_) return;
    // A fade left running would go on lowering the new message's alpha, and its completion would
    // hide the panel early.
    KillToastCase();
    if (messageText != nullptr) messageText->SetText(message);
    SetMessagePanelActive(true);
    // A fade that was cut short leaves the alpha partway, for example at 0.4.
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->alpha = 1.0f;
    // A delayed call of no time runs at once and hands back no case, which would leave the fade it starts
    // unstoppable by the next message: start the fade directly instead.
    if (duration <= 0.0f) {
        FadeOut(kMessageFadeSeconds);
        return;
    }
    // With a duration of 2, the toast stays opaque for 2 s, fades for 0.5 s and is hidden at about
    // 2.5 s, all in unscaled time.
    tweenCase_ = Tween::DelayedCall(
        duration, [this] { FadeOut(kMessageFadeSeconds); }, true, UpdateMethod::Update, this);
}

void SystemMessage::HideMessage() {
    SystemMessage* instance = Instance();
    if (instance == nullptr) return;
    // Must precede FadeOut, which overwrites the handle: a timer still pending could then no
    // longer be stopped and would start a second fade.
    instance->KillToastCase();
    instance->FadeOut(kTapFadeSeconds);
}

void SystemMessage::FadeOut(float seconds) {
    // Replaces the finished or killed case in the handle, so the next message can stop this fade
    // too.
    tweenCase_ = UITweenCases::FadeTo(canvasGroup_.Get(), 0.0f, seconds, 0.0f, true, UpdateMethod::Update)
                     .SetEasing(Ease::Type::CircOut)
                     .OnComplete([this] { SetMessagePanelActive(false); });
}

void SystemMessage::KillToastCase() {
    if (tweenCase_ && !tweenCase_.isCompleted()) tweenCase_.Kill();
}

void SystemMessage::SetMessagePanelActive(bool value) const {
    if (messagePanelRectTransform != nullptr) SetActive(messagePanelRectTransform->gameObject(), value);
}

void SystemMessage::ShowLoading() {
    SystemMessage* instance = Instance();
    if (instance == nullptr || instance->loadingShown_) return;
    // A toast timer left pending would later start a fade on the shared group and turn the loading
    // panel transparent.
    TweenExtensions::KillIfActive(instance->tweenCase_);
    instance->SetMessagePanelActive(false);
    // A toast's fade leaves the shared group transparent; the panel must show whatever faded before.
    if (Engine::CanvasGroup* group = instance->canvasGroup_.Get()) group->alpha = 1.0f;
    // From here Show drops messages and Update turns the icon.
    instance->loadingShown_ = true;
    SetActive(instance->loadingPanelObject, true);
}

void SystemMessage::SetLoadingStatus(const std::string& status) {
    SystemMessage* instance = Instance();
    // The text can be set while the panel is hidden, and it is kept, since ShowLoading doesn't
    // touch it.
    if (instance == nullptr || instance->loadingStatusText == nullptr) return;
    instance->loadingStatusText->SetText(status);
}

void SystemMessage::HideLoading() {
    SystemMessage* instance = Instance();
    if (instance == nullptr) return;
    // Lets toasts through again. Those dropped in the meantime were not queued and don't appear
    // later.
    instance->loadingShown_ = false;
    SetActive(instance->loadingPanelObject, false);
}

}  // namespace Virelo
