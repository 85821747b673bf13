// Starts the run of one chosen level as soon as the main menu shows, through the menu's PLAY button as a
// player would start it, so a screenshot or a benchmark reaches a run from the command line
// (--play-level). The menu opens behind the loading screen, so it waits for the loading to finish. It acts
// once: a later return to the menu stays there.
#pragma once

#include "engine/core/component.h"
#include "engine/event/subscription.h"

namespace Virelo {

class LevelAutoStart : public Engine::Component {
    ENGINE_COMPONENT(LevelAutoStart, "Virelo.LevelAutoStart")
public:
    int levelNumber = 1;  // 1-based, in play order

    void Awake() override;
    void Update() override;

private:
    Engine::Subscription loadingFinished_;
    bool loaded_ = false;
    bool done_ = false;
};

}  // namespace Virelo
