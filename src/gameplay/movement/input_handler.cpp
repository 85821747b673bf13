#include "gameplay/movement/input_handler.h"

#include "engine/platform/i_screen.h"
#include "engine/platform/platform_services.h"

namespace Virelo {
namespace {

// A screen that reports no size on an axis gives no movement on it rather than an endless one.
float PerScreen(float pixels, int screenPixels) {
    return screenPixels > 0 ? pixels / static_cast<float>(screenPixels) : 0.0f;
}

}  // namespace

Engine::Subscription InputHandler::AddDragListener(SimpleVector2Event::Handler handler) {
    return onDrag_.Subscribe(std::move(handler));
}

void InputHandler::OnPointerDown(Engine::PointerEventData& data) {
    isPressed_ = true;
    pointerDownPosition_ = data.position;
}

void InputHandler::OnDrag(Engine::PointerEventData& data) {
    const Engine::IScreen& screen = Engine::PlatformServices::Screen();
    lastDelta_ = {PerScreen(data.delta.x, screen.Width()) * dragSensitivity,
                  PerScreen(data.delta.y, screen.Height()) * dragSensitivity};
    onDrag_.Raise(lastDelta_);
}

void InputHandler::OnPointerUp(Engine::PointerEventData& /*data*/) {
    isPressed_ = false;
}

}  // namespace Virelo
