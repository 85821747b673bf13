/*
 * Runs one picture advertisement from ShowAd to CompleteAd. ShowAd picks the picture, resets the
 * display and starts Countdown, which lowers remainingTime_ frame by frame and at the end shows
 * the skip button and sets canComplete_; CompleteAd goes through only while that flag is set.
 * ShowAd leaves the canvas as it is, so switching it on is the caller's part.
 */
#include "screens/widgets/ads_management.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace Virelo {

void AdsManagement::Awake() {
    if (Engine::Button* button = skipButton.Get()) button->onClick.AddListener([this] { CompleteAd(); });
}

void AdsManagement::ShowAd() {
    if (!adImages.empty() && adImage.Get() != nullptr) {
        const int count = static_cast<int>(adImages.size());
        adImage->sprite = adImages[static_cast<size_t>(Engine::PlatformServices::Random().Range(0, count))];
    }
    canComplete_ = false;
    remainingTime_ = static_cast<float>(timerValue);
    if (Engine::Text* text = timerText.Get()) text->SetText(fmt::format("{}", timerValue));
    SetCountdownShown(true);
    if (Engine::Image* image = timerImage.Get()) image->fillAmount = 1.0f;
    if (Engine::Button* button = skipButton.Get()) button->gameObject()->SetActive(false);
    // A second ShowAd during a count must stop the first routine, or both would subtract from
    // remainingTime_ and the time would run twice as fast.
    if (countdownRoutine_.IsValid()) StopRoutine(countdownRoutine_);
    countdownRoutine_ = StartRoutine(Countdown());
}

void AdsManagement::CompleteAd() {
    if (!canComplete_) {
        Engine::Debug::LogWarning("[AdsManagement] Ad completed before its timer ended - ignored");
        return;
    }
    // Cleared before the event, so a listener that calls CompleteAd again cannot raise it twice.
    // The canvas goes off after the listeners have run.
    canComplete_ = false;
    Engine::Debug::Log("Ad Completed");
    onCompleted.Raise();
    SetCanvasEnabled(false);
}

Engine::Routine AdsManagement::Countdown() {
    while (remainingTime_ > 0.0f) {
        remainingTime_ -= Engine::Time::DeltaTime();
        // timerValue 0 never gets here, so the share has no zero divisor.
        if (Engine::Image* image = timerImage.Get())
            image->fillAmount = std::max(remainingTime_, 0.0f) / static_cast<float>(timerValue);
        // Rounding up keeps 1 on show until the count ends: with timerValue 3 and 2.4 seconds
        // left, the text is 3 and the fill 0.8.
        if (Engine::Text* text = timerText.Get())
            text->SetText(fmt::format("{}", static_cast<int>(std::ceil(std::max(remainingTime_, 0.0f)))));
        co_await Engine::NextFrame{};
    }
    SetCountdownShown(false);
    if (Engine::Button* button = skipButton.Get()) button->gameObject()->SetActive(true);
    canComplete_ = true;
    countdownRoutine_ = {};
}

void AdsManagement::SetCountdownShown(bool shown) {
    if (Engine::Text* text = timerText.Get()) text->gameObject()->SetActive(shown);
    if (Engine::Image* image = timerImage.Get()) image->gameObject()->SetActive(shown);
}

void AdsManagement::SetCanvasEnabled(bool enabled) {
    if (Engine::Canvas* canvas = GetComponent<Engine::Canvas>()) canvas->SetEnabled(enabled);
}

}  // namespace Virelo
