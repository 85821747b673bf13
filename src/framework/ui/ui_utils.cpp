#include "framework/ui/ui_utils.h"

#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"

namespace Virelo {

bool UIUtils::IsWideScreen(const Engine::Camera& camera) {
    return camera.aspect() > kPortraitAspect;
}

bool UIUtils::ScreenIsWide() {
    const Engine::IScreen& screen = Engine::PlatformServices::Screen();
    return screen.Height() > 0 &&
           static_cast<double>(screen.Width()) / static_cast<double>(screen.Height()) > kPortraitAspect;
}

void UIUtils::ApplyScalerMatch(Engine::CanvasScaler& scaler) {
    scaler.matchWidthOrHeight = ScreenIsWide() ? 1.0f : 0.0f;
}

}  // namespace Virelo
