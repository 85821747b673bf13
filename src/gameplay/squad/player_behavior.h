// The squad: the characters on numbered slots, the three ordered lists of stat modifiers every character
// folds, the squad gun, and the firing and moving state handed to every character. It adds and removes
// characters (the last one fills a gap), places itself from the movement position, fires while its
// detector sees a target, and ends the run when its last character is lost.
//
// One instance, on the player object of the game scene, which becomes Instance() as it wakes; the level
// controller reaches it there, and characters reach it through the squad hooks, which Init fills. Main
// thread only.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/modifiers/stat_modifier.h"
#include "gameplay/movement/i_moved_squad.h"
#include "gameplay/squad/player_stats.h"
#include "gameplay/squad/target_detector.h"

namespace Virelo {

class CharacterBehavior;
class GunBehavior;
class SkinsManager;

class PlayerBehavior : public Engine::Component, public IMovedSquad {
    ENGINE_COMPONENT(PlayerBehavior, "Virelo.PlayerBehavior")
public:
    static constexpr float kSlotSpacing = 0.5f;
    static constexpr float kAddRecomputeDelay = 0.1f;
    static constexpr float kGapRecomputeDelay = 0.55f;

    PlayerStats playerStats;
    Engine::Ref<TargetDetector> targetDetector;
    std::vector<Engine::Ref<Engine::Transform>> characterPositions;
    // Where characters and guns come from; the level controller's pools when left empty.
    SkinsManager* levelObjects = nullptr;

    static PlayerBehavior* Instance();

    // Fills the drops' hooks with this squad: pickups heal it and leave the road when it is cleared.
    void InstallDropHooks();
    // Also fills the characters' squad hooks.
    void Init();
    void StartSquad(CharacterType characterType);
    void ResetSquad();
    void SetSpawnZ(float z);
    void PlaceSquad(const glm::vec3& position) override;
    void SetMoving(bool moving) override;
    void SetMovingSideways(bool sideways) { isMovingSideways_ = sideways; }

    void AddCharacter(CharacterBehavior* character);
    void RemoveCharacter(CharacterBehavior& character);
    // A new default character of that kind, or null (logged) when there is none.
    CharacterBehavior* CreateDefaultCharacter(CharacterType type);
    // The squad grows or shrinks to the count a numerical booster makes of it (operation and value applied
    // to the current count): rounded half to even, at least 1, at most the number of slots.
    void ResizeSquad(OperationType operation, float value);
    void ChangeGun(const std::string& gunId, const Engine::Object* source);

    void AddDamageModifier(const StatModifier& modifier);
    void AddRangeModifier(const StatModifier& modifier);
    void AddFireRateModifier(const StatModifier& modifier);
    void ApplyHealthModifier(const StatModifier& modifier);
    void RefreshCharacterStats(CharacterBehavior& character) const;

    void StartFiring();
    void StopFiring();
    void RecomputeCentre();

    CharacterBehavior* LeadCharacter() const;
    const std::vector<Engine::Ref<CharacterBehavior>>& Characters() const { return characters_; }
    const std::vector<StatModifier>& DamageModifiers() const { return damageModifiers_; }
    const std::vector<StatModifier>& RangeModifiers() const { return rangeModifiers_; }
    const std::vector<StatModifier>& FireRateModifiers() const { return fireRateModifiers_; }
    const std::string& GunId() const { return gunId_; }
    CharacterType GetCharacterType() const { return characterType_; }
    float SquadX() const { return squadX_; }
    float CentreOffset() const { return centreOffset_; }
    bool IsFiring() const { return isFiring_; }
    bool IsMoving() const { return isMoving_; }
    bool IsMovingSideways() const { return isMovingSideways_; }

    Engine::Event<>& OnSquadCleared() { return onSquadCleared_; }
    static Engine::Event<>& OnAnySquadCleared();

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    SkinsManager* Objects() const;
    GunBehavior* GetGun(const std::string& id) const;
    Engine::Transform* SlotFor(size_t index);
    void DelayRecompute(float delay);
    void InstallHooks();
    void EmptySquad();

    std::vector<Engine::Ref<CharacterBehavior>> characters_;
    std::vector<StatModifier> damageModifiers_;
    std::vector<StatModifier> rangeModifiers_;
    std::vector<StatModifier> fireRateModifiers_;
    std::string gunId_;
    CharacterType characterType_ = CharacterType::Humanoid;
    float squadX_ = 0.0f;
    float centreOffset_ = 0.0f;
    bool isFiring_ = false;
    bool isMoving_ = false;
    bool isMovingSideways_ = false;
    TweenCaseHandle recompute_;
    Engine::Event<> onSquadCleared_;
};

}  // namespace Virelo
