// A row of the settings page: a button whose click goes to the row's OnClick. When the row is created it
// keeps its rectangle and button, binds the click, starts deselected and runs its own Init (which may hide
// the row). Select and Deselect mark the row; the kinds add what selection shows.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Virelo {

class SettingsButtonBase : public Engine::Component {
    ENGINE_COMPONENT(SettingsButtonBase, "Virelo.SettingsButtonBase")
public:
    Engine::RectTransform* Rectangle() const { return rectangle_.Get(); }
    Engine::Button* Button() const { return button_.Get(); }
    bool IsSelected() const { return isSelected_; }

    virtual void Init() = 0;
    virtual void OnClick() = 0;
    virtual void Select() { isSelected_ = true; }
    virtual void Deselect() { isSelected_ = false; }

    void Awake() override;

protected:
    // Through the link opener; a refused link is logged with its reason.
    static void OpenLink(const std::string& url);
    // The row's object becomes (or stops being) the UI event system's selection.
    void SelectInEventSystem();
    static void ClearEventSystemSelection();

private:
    Engine::Ref<Engine::RectTransform> rectangle_;
    Engine::Ref<Engine::Button> button_;
    bool isSelected_ = false;
};

}  // namespace Virelo
