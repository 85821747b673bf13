/*
 * Applies heals character by character and turns a granted continue into one new squad member.
 */
#include "gameplay/squad/squad_changes.h"

#include "engine/log/debug.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/characters/health_changes.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_data.h"
#include "gameplay/run_guard/level_progress_guard.h"
#include "gameplay/squad/player_behavior.h"

namespace Virelo {

void SquadChanges::HealAll(PlayerBehavior& squad, float amount) {
    // This walks the live list, not a copy, so healing must not add or remove characters.
    for (const Engine::Ref<CharacterBehavior>& ref : squad.Characters()) {
        if (CharacterBehavior* c = ref.Get()) Heal(*c, amount);
    }
}

void SquadChanges::Heal(CharacterBehavior& character, float amount) {
    if (HealthBehavior* health = character.healthBehavior.Get()) HealthChanges::Heal(*health, amount);
}

void SquadChanges::Revive(PlayerBehavior& squad, CharacterType characterType) {
    // The test itself uses up the grant, so a second call for the same grant stops here.
    if (!LevelProgressGuard::ConsumeContinue()) {
        Engine::Debug::LogWarning("[SquadChanges] Revive without a game-over continue - ignored");
        return;
    }
    squad.AddCharacter(squad.CreateDefaultCharacter(characterType));
    const GameData& data = GameController::Data();
    // The protection starts only after the character has joined, and only if the game data enables
    // it.
    if (data.InvulnerabilityAfterReviveEnabled())
        LevelProgressGuard::StartReviveWindow(data.InvulnerabilityAfterRevive());
}

}  // namespace Virelo
