// The login panel over the game scene's pages, laid out on the 1080 x 1920 reference screen: its own
// canvas (over the pages, under the overlays and the system messages) with the fields, the login and guest
// buttons and the feedback line; the logout confirmation and the version-mismatch panel on canvases of
// their own above it, so they show while it is hidden; and the logout and guest sign-up buttons on the
// main menu.
#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Virelo {

class UILoginPanel;

namespace LoginPanelLayout {

// Over the pages already built under the root, whose main menu takes the logout and sign-up buttons.
UILoginPanel* Build(Engine::GameObject* root);

}  // namespace LoginPanelLayout
}  // namespace Virelo
