// Squad-wide changes made by heal drops and by the revive.
#pragma once

#include "gameplay/content/content_enums.h"

namespace Virelo {

class CharacterBehavior;
class PlayerBehavior;

class SquadChanges {
public:
    static void HealAll(PlayerBehavior& squad, float amount);
    static void Heal(CharacterBehavior& character, float amount);
    // Only with a continue granted by the game-over screen; modifiers, gun and firing stay as they were.
    static void Revive(PlayerBehavior& squad, CharacterType characterType);
};

}  // namespace Virelo
