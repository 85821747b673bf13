// The ads example scene: one canvas with a button for every operation of the ads manager, the consent
// stubs, and a log panel that mirrors the application's log. The game never loads it; --scene ads does.
#pragma once

namespace Virelo {

void BuildAdsExampleScene();

}  // namespace Virelo
