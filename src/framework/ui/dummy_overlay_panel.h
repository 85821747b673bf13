// The cover used when none is authored: a black image over the whole canvas it is given, faded in and out
// linearly in unscaled time. It lives on the canvas's object and destroys that object when unloaded.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui/i_overlay_panel.h"

namespace Virelo {

class DummyOverlayPanel final : public IOverlayPanel {
public:
    explicit DummyOverlayPanel(Engine::Canvas* canvas) : canvas_(canvas) {}

    // Adds the "Overlay Image" child: stretched, colour (0, 0, 0, 0), catching the pointer.
    void Init() override;
    void Unload() override;
    void Show(float duration, SimpleCallback callback) override;
    void Hide(float duration, SimpleCallback callback) override;
    void SetEnabled(bool enabled) override;
    void SetLoading(bool /*loading*/) override {}

    Engine::Canvas* canvas() const { return canvas_.Get(); }
    Engine::Image* image() const { return image_.Get(); }

private:
    void Fade(float alpha, float duration, SimpleCallback callback);

    Engine::Ref<Engine::Canvas> canvas_;
    Engine::Ref<Engine::Image> image_;
    TweenCaseHandle tweenCase_;
};

}  // namespace Virelo
