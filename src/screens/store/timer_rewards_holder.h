// Rewards handed out for free once per period, timed by the device's local clock and remembered in the
// save file as the last claim's local wall-clock time in the .NET date encoding ("TimerProduct_" +
// saveID; 0 when never claimed, and a never-claimed holder is ready at once). Every frame the button takes
// clicks only once the period has passed, and the timer text shows "FREE" or the time left, with the text
// and the button widened to fit it. Moving the clock forward makes the reward ready earlier.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/platform/local_date_time.h"
#include "monetization/rewards/rewards_holder.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Virelo {
class SimpleLongSave;
}  // namespace Virelo

namespace Virelo::IAPStore {

class TimerRewardsHolder : public RewardsHolder {
    ENGINE_COMPONENT(TimerRewardsHolder, "Virelo.IAPStore.TimerRewardsHolder")
public:
    static constexpr const char* kSavePrefix = "TimerProduct_";
    static constexpr const char* kReadyText = "FREE";
    static constexpr float kMinTextWidth = 270.0f;
    static constexpr float kTextPadding = 5.0f;
    static constexpr float kButtonPadding = 10.0f;

    std::string saveID = "uniqueTimerSaveID";
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> timerText;
    int32_t timerDurationInMinutes = 0;

    // More than the period has passed since the last claim (or there was none).
    bool IsReady() const;
    void OnClaim();

    // "H:MM:SS" with the total hours when there are any (25 h 5 min 9 s gives 25:05:09), else "MM:SS".
    static std::string FormatRemaining(std::chrono::system_clock::duration span);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::chrono::system_clock::duration Elapsed() const;
    std::chrono::system_clock::duration Period() const;
    void ShowRemaining(std::chrono::system_clock::duration remaining);

    std::shared_ptr<SimpleLongSave> saveObject_;
    std::optional<Engine::LocalDateTime> lastClaim_;
    std::string builder_;
    Engine::Subscription clicked_;
};

}  // namespace Virelo::IAPStore
