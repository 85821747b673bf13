#include "framework/ui/ui_utils.h"

#include <cmath>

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

namespace {

float DiagonalInches(int width, int height) {
    const float dpi = Engine::PlatformServices::Screen().Dpi();
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) return 0.0f;
    return std::hypot(static_cast<float>(width) / dpi, static_cast<float>(height) / dpi);
}

}  // namespace

float UIUtils::ScreenDiagonalInches() {
    const Engine::IScreen& screen = Engine::PlatformServices::Screen();
    return DiagonalInches(screen.Width(), screen.Height());
}

float UIUtils::CameraDiagonalInches(const Engine::Camera& camera) {
    return DiagonalInches(camera.pixelWidth(), camera.pixelHeight());
}

}  // namespace Virelo
