/*
 * Compares the time since the last claim with the period in every Update and sets the button and
 * its label to match. Awake restores the last claim from the save, and OnClaim replaces it and
 * hands out the rewards. lastClaim_ is the value the timing reads and the save object is its
 * stored form, so the two have to change together.
 */
#include "screens/store/timer_rewards_holder.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/haptics/haptic.h"
#include "framework/save/dot_net_date_time.h"
#include "framework/save/save_controller.h"
#include "framework/save/simple_long_save.h"
#include "gameplay/flow/game_sounds.h"

namespace Virelo::IAPStore {
namespace {

// Appends to the caller's string so that the label can reuse one buffer. Fractions of a second are
// cut and a negative span counts as zero: 3725 s gives 1:02:05, 59.9 s gives 00:59 and -3 s gives
// 00:00.
void AppendRemaining(std::string& out, std::chrono::system_clock::duration span) {
    using namespace std::chrono;
    const int64_t total = std::max<int64_t>(duration_cast<seconds>(span).count(), 0);
    const int64_t hours = total / 3600;
    const int64_t minutes = total / 60 % 60;
    const int64_t secs = total % 60;
    // Whole days are shown as hours, so a period of a day or more never reads as a short one.
    if (hours > 0)
        fmt::format_to(std::back_inserter(out), "{}:{:02}:{:02}", hours, minutes, secs);
    else
        fmt::format_to(std::back_inserter(out), "{:02}:{:02}", minutes, secs);
}

void SetWidth(Engine::Transform* transform, float width) {
    Engine::RectTransform* rect = Engine::RectTransform::Of(transform);
    if (rect == nullptr) return;
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

}  // namespace

std::string TimerRewardsHolder::FormatRemaining(std::chrono::system_clock::duration span) {
    std::string text;
    AppendRemaining(text, span);
    return text;
}

void TimerRewardsHolder::Awake() {
    InitRewards();
    saveObject_ = SaveController::GetSaveObject<SimpleLongSave>(kSavePrefix + saveID);
    // 0 is "never claimed", and as a date it lies outside what the clock can hold.
    if (saveObject_ != nullptr && saveObject_->Value() != 0)
        lastClaim_ = DotNetDateTime::FromRaw(static_cast<uint64_t>(saveObject_->Value())).ToLocal();
    // An owned reward hides the holder and returns before the click is connected, so showing the
    // object again would not make it claimable.
    if (AnyRewardOwned()) {
        gameObject()->SetActive(false);
        return;
    }
    builder_.reserve(16);
    if (Engine::Button* own = button.Get()) clicked_ = own->onClick.Subscribe([this] { OnClaim(); });
}

void TimerRewardsHolder::OnDestroy() {
    clicked_.Reset();
}

std::chrono::system_clock::duration TimerRewardsHolder::Elapsed() const {
    // The longest duration stands for "never claimed": it compares greater than the period, so the
    // holder is ready without a case of its own.
    if (!lastClaim_) return std::chrono::system_clock::duration::max();
    // Negative when the clock has been set back behind the claim. The wait then exceeds the
    // period: 10 minutes back with a 60 minute period shows 1:10:00.
    return Engine::PlatformServices::Clock().Now().instant - lastClaim_->instant;
}

std::chrono::system_clock::duration TimerRewardsHolder::Period() const {
    return std::chrono::minutes(timerDurationInMinutes);
}

bool TimerRewardsHolder::IsReady() const {
    return Elapsed() > Period();
}

void TimerRewardsHolder::Update() {
    const auto elapsed = Elapsed();
    const auto period = Period();
    Engine::Button* own = button.Get();
    // Strictly greater, as in IsReady: at exactly the period the button is still off and the label
    // reads 00:00.
    if (elapsed > period) {
        // Button and label are written only when they differ, since this runs every frame.
        if (own != nullptr && !own->enabled()) own->SetEnabled(true);
        if (Engine::Text* text = timerText.Get(); text != nullptr && text->text() != kReadyText)
            text->SetText(kReadyText);
        return;
    }
    if (own != nullptr && own->enabled()) own->SetEnabled(false);
    ShowRemaining(period - elapsed);
}

void TimerRewardsHolder::ShowRemaining(std::chrono::system_clock::duration remaining) {
    Engine::Text* text = timerText.Get();
    if (text == nullptr) return;
    builder_.clear();
    AppendRemaining(builder_, remaining);
    // The text changes about once a second, so the measuring and resizing below are skipped on the
    // other frames.
    if (text->text() == builder_) return;
    text->SetText(builder_);
    // Measured after SetText, as the width depends on the new text. A preferred width of 200 is
    // raised to 270, giving a text 275 wide and a button 280 wide; 300 gives 305 and 310.
    const float width = std::max(text->PreferredWidth(), kMinTextWidth);
    SetWidth(text->transform(), width + kTextPadding);
    if (Engine::Button* own = button.Get()) SetWidth(own->transform(), width + kButtonPadding);
}

// Does not ask IsReady itself: taps are held back by Update disabling the button, so a direct
// caller has to check first.
void TimerRewardsHolder::OnClaim() {
    Haptic::PlayPreset(Haptic::ShortPreset);
    PlayGameSound(&AudioClips::buttonSound);
    const Engine::LocalDateTime now = Engine::PlatformServices::Clock().Now();
    if (saveObject_ != nullptr)
        saveObject_->SetValue(static_cast<int64_t>(DotNetDateTime::FromLocal(now).Raw()));
    // The same `now` goes to the save and to memory, so the wait is the same after a restart up to
    // the precision of the stored form. The next Update starts the countdown from it.
    lastClaim_ = now;
    ApplyRewards();
    SaveController::MarkSaveRequired();
}

}  // namespace Virelo::IAPStore
