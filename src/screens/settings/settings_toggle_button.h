// What the two toggle rows share: the icon that shows the on or the off sprite, and the selection image
// that fades in to a faint highlight when the row is selected.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "framework/tween/tween_case_handle.h"
#include "screens/settings/settings_button_base.h"

namespace Virelo {

class SettingsToggleButton : public SettingsButtonBase {
    ENGINE_COMPONENT(SettingsToggleButton, "Virelo.SettingsToggleButton")
public:
    static constexpr float kSelectedAlpha = 0.2f;
    static constexpr float kSelectDuration = 0.2f;

    Engine::Ref<Engine::Image> imageRef;
    Engine::Ref<Engine::Image> selectionImage;  // optional
    std::string activeSprite;
    std::string disableSprite;

    bool IsActive() const { return isActive_; }
    void Select() override;
    void Deselect() override;

protected:
    void SetShownState(bool active);

private:
    void Redraw();

    bool isActive_ = true;
    TweenCaseHandle selectionTween_;
};

}  // namespace Virelo
