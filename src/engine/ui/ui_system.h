// The per-frame UI pass over every live canvas. It is skipped while nothing it depends on changed: the
// scene change count (transforms, activity, components, rects, texts), the screen size, and the plain-field
// settings of the canvases, groups and layouts it met, so the several users of one frame (the late update,
// the event system's hit tests, the draw) share one pass. Refresh walks each root canvas's tree top-down
// once: it drives overlay roots from the screen size and their scaler, resolves rects (cheap when nothing
// changed), lets layout groups re-lay their children when their inputs changed, refreshes cached world
// corners below a change only, and lists the graphics to draw in draw order with the alpha, clip and
// raycast state of the groups, masks and canvases above them.
// Draw order: world-space canvases first, then by sorting order, then hierarchy order (root canvases in
// hierarchy order, nested overriding canvases where they stand in it); within a canvas, parents before
// children and siblings in order. The topmost pointer target is the last drawn graphic that takes it.
// Hooking into drawing: Graphics::SetUiPass([](UiDrawList& l) { UiSystem::BuildDrawList(l); }), which
// InstallUiPass does.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/render/ui_draw_list.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

struct UiHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

class UiSystem {
public:
    // Brings the pass up to date; a no-op while nothing it depends on has changed since the last one.
    static void Refresh();
    // Makes the next Refresh a whole pass, for state the change tracking cannot see.
    static void Invalidate();
    static void BuildDrawList(UiDrawList& list);
    // The topmost graphic under a screen point (pixels, origin bottom-left, y up), refreshing first.
    static std::optional<UiHit> Raycast(glm::vec2 screenPoint);
    static void InstallUiPass();
    static glm::vec2 ScreenSize();

private:
    static void FullPass(glm::vec2 screen);
    static void DriveOverlayRoots(const std::vector<Canvas*>& roots, glm::vec2 screen);
};

}  // namespace Engine
