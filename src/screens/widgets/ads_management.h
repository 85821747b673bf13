// The game's own picture advertisement: a full-screen panel with its own canvas that shows one of its
// pictures at random and counts down timerValue scaled seconds (the text shows the whole seconds left, the
// timer image's fill the share left). When the count ends the skip button shows, and its press completes the
// advertisement: onCompleted is raised once and the panel's canvas goes off. A press before the end is only
// warned about. It talks to no ad network.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/event/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Virelo {

class AdsManagement : public Engine::Component {
    ENGINE_COMPONENT(AdsManagement, "Virelo.AdsManagement")
public:
    int timerValue = 3;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Image> timerImage;
    Engine::Ref<Engine::Button> skipButton;  // bound to CompleteAd
    std::vector<std::string> adImages;       // sprite names
    Engine::Ref<Engine::Image> adImage;

    Engine::Event<> onCompleted;

    void Awake() override;
    void ShowAd();
    void CompleteAd();

    // The panel's own canvas: off while no advertisement runs.
    void SetCanvasEnabled(bool enabled);

    bool CanComplete() const { return canComplete_; }
    float RemainingTime() const { return remainingTime_; }

private:
    Engine::Routine Countdown();
    void SetCountdownShown(bool shown);

    float remainingTime_ = 0.0f;
    Engine::RoutineHandle countdownRoutine_;
    bool canComplete_ = false;
};

}  // namespace Virelo
