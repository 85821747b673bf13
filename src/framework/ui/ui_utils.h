// Screen-shape helpers shared by the pages: phones wider than 9:16 are "wide", and a scaler on a wide
// screen follows the height (so the layout keeps its vertical room), else the width; and the physical
// size of the screen.
#pragma once

namespace Engine {
class Camera;
class CanvasScaler;
}  // namespace Engine

namespace Virelo {

class UIUtils {
public:
    static constexpr float kPortraitAspect = 9.0f / 16.0f;  // 0.5625

    // The camera's width / height is above 0.5625.
    static bool IsWideScreen(const Engine::Camera& camera);
    // The screen's width / height in pixels, as a real quotient, is above 0.5625.
    static bool ScreenIsWide();
    // Match 1 (height) when the screen's width / height in pixels is above 0.5625, else 0 (width).
    static void ApplyScalerMatch(Engine::CanvasScaler& scaler);
    // The screen's diagonal in inches from its pixel size and dpi; 0 when the dpi is unknown (0 or less).
    static float ScreenDiagonalInches();
    // The same with the camera's pixel width and height.
    static float CameraDiagonalInches(const Engine::Camera& camera);
};

}  // namespace Virelo
