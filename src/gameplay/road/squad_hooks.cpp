/*
 * Holds one shared set of callbacks through which characters and guns reach the squad and the
 * level. Each accessor returns a reference to the stored function, so it serves both sides:
 * SquadX() = f installs an answer and SquadX()() asks for it.
 */
#include "gameplay/road/squad_hooks.h"

#include "engine/core/startup_stages.h"
namespace Virelo {

namespace {
// The defaults can be called as they are, so callers need no test for an empty function before the
// squad or level has installed its own.
struct Hooks {
    std::function<std::string()> squadGunId = [] { return std::string(); };
    std::function<GunBehavior*(const std::string&)> getGun = [](const std::string&) -> GunBehavior* {
        return nullptr;
    };
    std::function<void(CharacterBehavior&)> removeCharacter = [](CharacterBehavior&) {};
    std::function<void(CharacterBehavior&)> refreshCharacterStats = [](CharacterBehavior&) {};
    std::function<float()> squadX = [] { return 0.0f; };
    std::function<void(int)> setStage = [](int) {};
    std::function<SkinsManager*()> levelObjects = []() -> SkinsManager* { return nullptr; };
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "SquadHooks.ResetStatics",
                                                   [] { SquadHooks::ResetStatics(); });
}  // namespace

std::function<std::string()>& SquadHooks::SquadGunId() {
    return State().squadGunId;
}
std::function<GunBehavior*(const std::string&)>& SquadHooks::GetGun() {
    return State().getGun;
}
std::function<void(CharacterBehavior&)>& SquadHooks::RemoveCharacter() {
    return State().removeCharacter;
}
std::function<void(CharacterBehavior&)>& SquadHooks::RefreshCharacterStats() {
    return State().refreshCharacterStats;
}
std::function<float()>& SquadHooks::SquadX() {
    return State().squadX;
}
std::function<void(int)>& SquadHooks::SetStage() {
    return State().setStage;
}

std::function<SkinsManager*()>& SquadHooks::LevelObjects() {
    return State().levelObjects;
}

void SquadHooks::ResetStatics() {
    // Assigns into the same object: references from the accessors stay valid, but installed
    // functions are dropped, so install after the earliest stage.
    State() = Hooks();
}

}  // namespace Virelo
