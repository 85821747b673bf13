// The game scene: the camera and a plain road, the root canvas with the page controller and its five
// pages, the music, and the controller object with the game flow, the upgrades and the stand-in level
// controller. Building it also installs the pages, the account and the currency hooks the flow reaches.
#pragma once

namespace Virelo {

void BuildGameScene();

}  // namespace Virelo
