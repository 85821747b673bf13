// The purchases example scene: one item panel per store product of the monetization settings, each buying
// its product, and the log text under them. The game never loads it; --scene purchases does.
#pragma once

namespace Virelo {

void BuildPurchasesExampleScene();

}  // namespace Virelo
