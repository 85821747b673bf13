// A scene load in progress. Progress rises to 0.9 while the scene "loads" and holds there until activation
// is allowed; activation happens at the end of a frame, then progress is 1 and the operation is done.
#pragma once

#include "engine/event/event.h"

namespace Engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool value) { allowActivation_ = value; }
    // Raised once when the operation is done.
    Event<>& completed() { return completed_; }
    // Routines wait on anything with IsDone().
    bool IsDone() const { return done_; }

private:
    friend class SceneManager;
    friend class World;
    int buildIndex_ = -1;
    int framesLoaded_ = 0;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
    Event<> completed_;
};

}  // namespace Engine
