// Starts the run of one chosen level as soon as the main menu shows, through the menu's PLAY button as a
// player would start it, so a screenshot or a benchmark reaches a run from the command line
// (--play-level). The menu opens behind the loading screen, so it waits for the loading to finish. It acts
// once: a later return to the menu stays there. The login panel over the menu is passed as a guest.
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
    // The login panel covers the menu at start: the run is played as a guest. True once it is out of the way.
    bool PassLoginPanel();

    Engine::Subscription loadingFinished_;
    bool loaded_ = false;
    bool done_ = false;
};

}  // namespace Virelo
