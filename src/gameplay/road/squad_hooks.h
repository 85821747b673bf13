// What characters and guns ask of the squad and the level, installed by the squad and level code when
// they stand; each default does nothing (no squad gun, no gun source, a squad line at x = 0).
#pragma once

#include <functional>
#include <string>

namespace Virelo {

class CharacterBehavior;
class GunBehavior;
class SkinsManager;

class SquadHooks {
public:
    // The id of the gun the squad hands to characters that are not gun-locked.
    static std::function<std::string()>& SquadGunId();
    // A gun object of that id with its GunData set, or null when there is none.
    static std::function<GunBehavior*(const std::string&)>& GetGun();
    // The squad drops a character that died.
    static std::function<void(CharacterBehavior&)>& RemoveCharacter();
    // The squad refolds a character's range, damage and fire rate from its modifier lists.
    static std::function<void(CharacterBehavior&)>& RefreshCharacterStats();
    // The x of the squad line, which magnet bullets drift toward.
    static std::function<float()>& SquadX();
    // The level moves to a stage (2 once the first finish is crossed).
    static std::function<void(int)>& SetStage();
    // The level's object pools, for a squad given none of its own; null when no level stands.
    static std::function<SkinsManager*()>& LevelObjects();

    static void ResetStatics();
};

}  // namespace Virelo
