// A surface the UI draws on. A root canvas drawn as a screen overlay covers the screen: its rect is the
// screen size divided by its scale factor (from a CanvasScaler on the same object, else 1), placed so one
// world unit is one screen pixel (origin bottom-left, y up). A world-space canvas keeps its authored rect
// and is drawn through the main camera.
// Nested canvases have their own enabled flag (disabled: their subtree is neither drawn nor hit) and,
// with overrideSorting, their own sortingOrder; otherwise they draw with their parent in hierarchy order.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas, "Engine.Canvas")
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    RectTransform* rectTransform() const;
    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Own order for roots and overriding nested canvases, else the parent canvas's.
    int effectiveSortingOrder();
    float scaleFactor() const { return scaleFactor_; }
    // The canvas rect in screen pixels (overlay roots); its size is what the scaler decided.
    UiRect pixelRect() const { return pixelRect_; }

    // Enabled canvases in creation order.
    static const std::vector<Canvas*>& Live();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Lays out and resolves the UI once a frame even when nothing draws it (headless runs, tests).
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class UiSystem;
    Canvas* ParentCanvas() const;
    float scaleFactor_ = 1.0f;
    UiRect pixelRect_{};
};

}  // namespace Engine
