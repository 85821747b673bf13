/*
 * Runs the squad through a level: StartSquad sets the detector's listeners, seeds the modifier
 * lists and adds the first character, and ResetSquad takes that down again. Characters call back
 * through the hooks that Init fills, so Init has to come before StartSquad. A character's index in
 * characters_ is also its slot index, and changes to the list keep the two in step. Modifiers, gun
 * id and the firing and moving flags are stored here as well as handed out, so AddCharacter can
 * bring a newcomer to the same state.
 */
#include "gameplay/squad/player_behavior.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/tween/tween.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/drops/drop_hooks.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/modifiers/booster_helper.h"
#include "gameplay/road/level_stage.h"
#include "gameplay/road/squad_hooks.h"
#include "gameplay/squad/squad_changes.h"

namespace Virelo {
namespace {

PlayerBehavior*& InstanceSlot() {
    ENGINE_ASSERT_MAIN_THREAD();
    static PlayerBehavior* instance = nullptr;
    return instance;
}

}  // namespace

PlayerBehavior* PlayerBehavior::Instance() {
    return InstanceSlot();
}

Engine::Event<>& PlayerBehavior::OnAnySquadCleared() {
    static Engine::Event<> event;
    return event;
}

void PlayerBehavior::ResetStatics() {
    InstanceSlot() = nullptr;
    OnAnySquadCleared().Clear();
}

void PlayerBehavior::Awake() {
    // The level controller finds the squad here before it initialises it.
    InstanceSlot() = this;
    // The detector stays off until StartSquad has set its listeners, so no target is collected
    // before anyone can be told of it.
    if (TargetDetector* detector = targetDetector.Get()) detector->gameObject()->SetActive(false);
}

void PlayerBehavior::OnDestroy() {
    recompute_.Kill();
    characters_.clear();
    isFiring_ = false;
    if (TargetDetector* detector = targetDetector.Get()) {
        detector->Clear();
        detector->gameObject()->SetActive(false);
    }
    damageModifiers_.clear();
    rangeModifiers_.clear();
    fireRateModifiers_.clear();
    // A newer squad may already have taken the slot in its own Awake; the test keeps this one from
    // wiping that entry.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

SkinsManager* PlayerBehavior::Objects() const {
    if (levelObjects != nullptr) return levelObjects;
    return SquadHooks::LevelObjects()();
}

// Upgrades, gun id and hooks come before the characters, because those start with
// playerStats.Health() and may already call back. Without level objects the gun id is empty.
void PlayerBehavior::Init() {
    InstanceSlot() = this;
    playerStats.Init();
    const SkinsManager* objects = Objects();
    gunId_ = objects != nullptr ? objects->DefaultGunId() : std::string();
    InstallHooks();
    const float health = playerStats.Health();
    for (size_t i = 0; i < characters_.size(); ++i) {
        if (CharacterBehavior* c = characters_[i].Get()) c->Init(SlotFor(i), health);
    }
}

// The hooks can outlive the squad, so the lambdas that need it test a Ref on each call and answer
// an empty id, a null gun or 0 once it is gone. Values are read at call time, so a later ChangeGun
// shows without refilling.
void PlayerBehavior::InstallHooks() {
    Engine::Ref<PlayerBehavior> self(this);
    SquadHooks::SquadGunId() = [self] { return self ? self->gunId_ : std::string(); };
    SquadHooks::GetGun() = [self](const std::string& id) { return self ? self->GetGun(id) : nullptr; };
    SquadHooks::RemoveCharacter() = [self](CharacterBehavior& c) {
        if (self) self->RemoveCharacter(c);
    };
    SquadHooks::RefreshCharacterStats() = [self](CharacterBehavior& c) {
        if (self) self->RefreshCharacterStats(c);
    };
    SquadHooks::SquadX() = [self] { return self ? self->squadX_ : 0.0f; };
    SquadHooks::SetStage() = [](int stage) { LevelStage::Set(stage); };
}

void PlayerBehavior::InstallDropHooks() {
    Engine::Ref<PlayerBehavior> self(this);
    // Pickups heal the squad and leave the road, unpaid, when it is reset.
    DropHooks::HealAll() = [self](int amount) {
        if (self) SquadChanges::HealAll(*self, static_cast<float>(amount));
    };
    DropHooks::SubscribeSquadCleared() = [](DropHooks::SquadClearedHandler handler) {
        return OnAnySquadCleared().Subscribe(std::move(handler));
    };
}

// The database record is set again on each call. A gun without a record is still returned, with
// the data it already has.
GunBehavior* PlayerBehavior::GetGun(const std::string& id) const {
    SkinsManager* objects = Objects();
    if (objects == nullptr || !objects->HasGun(id)) return nullptr;
    Engine::GameObject* object = objects->GetGun(id);
    auto* gun = object != nullptr ? object->GetComponent<GunBehavior>() : nullptr;
    if (gun == nullptr) return nullptr;
    const LevelsDatabase* database = objects->Database();
    if (const GunData* data = database != nullptr ? database->GetGun(id) : nullptr) gun->SetData(*data);
    return gun;
}

CharacterBehavior* PlayerBehavior::CreateDefaultCharacter(CharacterType type) {
    SkinsManager* objects = Objects();
    if (objects == nullptr) return nullptr;
    Engine::GameObject* object = objects->CreateDefaultCharacter(type);
    if (object == nullptr) return nullptr;
    auto* character = object->GetComponent<CharacterBehavior>();
    if (character == nullptr) {
        Engine::Debug::LogErrorf("[PlayerBehavior] The default character of type '{}' has no character",
                                 EnumName(type));
        Engine::GameObject::Destroy(object);
        return nullptr;
    }
    return character;  // created with its record and armed
}

// Expects the empty modifier lists ResetSquad leaves; a second start without a reset would put the
// base values in twice.
void PlayerBehavior::StartSquad(CharacterType characterType) {
    characterType_ = characterType;
    if (TargetDetector* detector = targetDetector.Get()) {
        Engine::Ref<PlayerBehavior> self(this);
        // Listeners go in before the detector is switched on, so the first target already finds
        // them. Clear drops them, so each start sets them again.
        detector->OnFirstTarget([self] {
            if (self) self->StartFiring();
        });
        detector->OnNoTargets([self] {
            if (self) self->StopFiring();
        });
        detector->gameObject()->SetActive(true);
        detector->Activate();
    }
    // The base value opens each ordered list, so modifiers added later work on it: with a base
    // range of 5 the range list begins with Plus(5). This has to precede AddCharacter, which folds
    // the lists for the first character.
    damageModifiers_.push_back(StatModifier::Plus(playerStats.Damage()));
    fireRateModifiers_.push_back(StatModifier::Plus(playerStats.FireRate()));
    rangeModifiers_.push_back(StatModifier::Plus(playerStats.bullerRange));
    AddCharacter(CreateDefaultCharacter(characterType));
}

void PlayerBehavior::ResetSquad() {
    transform()->SetPosition(glm::vec3(0.0f));
    if (TargetDetector* detector = targetDetector.Get()) {
        detector->Clear();
        detector->gameObject()->SetActive(false);
    }
    recompute_.Kill();
    // Disposing destroys the character, which must not reach back into the list being walked.
    std::vector<Engine::Ref<CharacterBehavior>> leaving;
    leaving.swap(characters_);
    for (const Engine::Ref<CharacterBehavior>& ref : leaving) {
        if (CharacterBehavior* c = ref.Get()) c->Dispose();
    }
    isFiring_ = false;
    damageModifiers_.clear();
    rangeModifiers_.clear();
    fireRateModifiers_.clear();
    const SkinsManager* objects = Objects();
    gunId_ = objects != nullptr ? objects->DefaultGunId() : std::string();
    // Raised last, so a handler finds no characters, no modifiers and the default gun; this
    // squad's own subscribers hear it before the shared ones.
    onSquadCleared_.Raise();
    OnAnySquadCleared().Raise();
}

void PlayerBehavior::SetSpawnZ(float z) {
    if (GameController::IsGameActive()) return;
    glm::vec3 position = transform()->position();
    position.z = z;
    transform()->SetPosition(position);
}

// Appends a slot when the list is too short, but only one per call, so index must be at most
// characterPositions.size(). The new slot sits kSlotSpacing lower on local z than the last: after
// -1.0 comes -1.5. Appended slots stay after a reset and raise the limit in ResizeSquad.
Engine::Transform* PlayerBehavior::SlotFor(size_t index) {
    if (index < characterPositions.size()) return characterPositions[index].Get();
    if (characterPositions.empty()) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot 0", transform());
        characterPositions.emplace_back(slot, slot->transform());
        return slot->transform();
    }
    Engine::Transform* last = characterPositions.back().Get();
    Engine::Transform* parent = last != nullptr ? last->parent() : transform();
    const glm::vec3 local = last != nullptr ? last->localPosition() : glm::vec3(0.0f);
    Engine::GameObject* slot =
        Engine::GameObject::Create("Slot " + std::to_string(characterPositions.size()), parent);
    slot->transform()->SetLocalPosition(local - glm::vec3(0.0f, 0.0f, kSlotSpacing));
    characterPositions.emplace_back(slot, slot->transform());
    return slot->transform();
}

void PlayerBehavior::AddCharacter(CharacterBehavior* character) {
    if (character == nullptr) return;
    Engine::Transform* slot = SlotFor(characters_.size());
    character->Init(slot, playerStats.Health());
    if (isMoving_) {
        character->SetMovingLook();
    } else {
        character->SetIdleLook();
    }
    if (!character->Data().isGunLocked) character->EquipSquadGun();
    RefreshCharacterStats(*character);
    // The detector reports only the change from no target to one, so a character joining while the
    // squad already fires has to be started here.
    if (isFiring_) character->StartFiring();
    characters_.emplace_back(character);
    DelayRecompute(kAddRecomputeDelay);
}

// Closes the gap with the last character, so at most one character changes slot. From A B C D E,
// removing B leaves A C D E; E then comes off the end and goes in at index 1, giving A E C D, with
// C and D back at their old indexes 2 and 3. A character not in the list is ignored.
void PlayerBehavior::RemoveCharacter(CharacterBehavior& character) {
    const auto found = std::find_if(characters_.begin(), characters_.end(),
                                    [&character](const auto& ref) { return ref.Get() == &character; });
    if (found == characters_.end()) return;
    const auto index = static_cast<size_t>(found - characters_.begin());
    const bool wasLast = index + 1 == characters_.size();
    characters_.erase(found);
    if (characters_.empty()) {
        // The stage decides what losing everyone means: a fail at stage 1, a completed level at
        // any other.
        if (LevelStage::Current() == 1) {
            GameController::FailLevel();
        } else {
            GameController::CompleteLevel();
        }
        return;
    }
    if (wasLast) return;
    Engine::Ref<CharacterBehavior> moving = characters_.back();
    characters_.pop_back();
    characters_.insert(characters_.begin() + static_cast<std::ptrdiff_t>(index), moving);
    if (CharacterBehavior* c = moving.Get()) c->MoveToSlot(SlotFor(index));
    DelayRecompute(kGapRecomputeDelay);
}

void PlayerBehavior::ResizeSquad(OperationType operation, float value) {
    const float result =
        std::nearbyint(BoosterHelper::Apply(operation, static_cast<float>(characters_.size()), value));
    // One is the answer for a NaN, an infinity or anything below 2. The limit is applied while the
    // count is still a float, because converting a float beyond the range of size_t is undefined.
    size_t target = 1;
    if (std::isfinite(result) && result >= 2.0f)
        target = static_cast<size_t>(std::min(result, static_cast<float>(characterPositions.size())));
    // With no slots listed the limit above gives 0; this raises it to 1, so the shrink loop stops
    // at one character.
    target = std::max<size_t>(target, 1);
    while (characters_.size() < target) {
        CharacterBehavior* added = CreateDefaultCharacter(CharacterType::Humanoid);
        if (added == nullptr) return;  // no default: nothing more can be added
        AddCharacter(added);
    }
    while (characters_.size() > target) {
        const size_t before = characters_.size();
        if (CharacterBehavior* last = characters_.back().Get()) last->Die();
        // A character that cannot die (or is gone) leaves the list here, so the loop always ends.
        if (characters_.size() == before) characters_.pop_back();
    }
}

void PlayerBehavior::DelayRecompute(float delay) {
    Engine::Ref<PlayerBehavior> self(this);
    recompute_ = Tween::DelayedCall(
        delay,
        [self] {
            if (self) self->RecomputeCentre();
        },
        false, UpdateMethod::Update, this);
}

// Stores how far the middle between the leftmost and rightmost characters lies from squadX_. With
// characters at x 1 and 3 and squadX_ at 1.5 that is 1 + 2 * 0.5 - 1.5 = 0.5. The extremes start
// inverted, so minX stays above maxX when no live character is found.
void PlayerBehavior::RecomputeCentre() {
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (const Engine::Ref<CharacterBehavior>& ref : characters_) {
        const CharacterBehavior* c = ref.Get();
        if (c == nullptr) continue;
        const float x = c->transform()->position().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    // An empty squad keeps its offset: there is no centre to take.
    if (minX > maxX) return;
    centreOffset_ = minX + (maxX - minX) * 0.5f - squadX_;
}

// The x shift goes either to the squad's transform or to the characters; given to both it would
// count twice. For (2, 0, 30), moving sideways puts the transform there and hands out (0, 0, 0);
// otherwise the transform goes to (0, 0, 30) and the characters get (2, 0, 0).
void PlayerBehavior::PlaceSquad(const glm::vec3& position) {
    if (GameController::IsPaused()) return;
    squadX_ = position.x;
    glm::vec3 offset;
    if (isMovingSideways_) {
        transform()->SetPosition(position);
        offset = {0.0f, position.y, 0.0f};
    } else {
        transform()->SetPosition({0.0f, position.y, position.z});
        offset = {position.x, position.y, 0.0f};
    }
    for (const Engine::Ref<CharacterBehavior>& ref : characters_) {
        if (CharacterBehavior* c = ref.Get()) c->Follow(offset);
    }
}

void PlayerBehavior::SetMoving(bool moving) {
    isMoving_ = moving;
    for (const Engine::Ref<CharacterBehavior>& ref : characters_) {
        CharacterBehavior* c = ref.Get();
        if (c == nullptr) continue;
        if (moving) {
            c->SetMovingLook();
        } else {
            c->SetIdleLook();
        }
    }
}

void PlayerBehavior::ChangeGun(const std::string& gunId, const Engine::Object* source) {
    const SkinsManager* objects = Objects();
    if (source == nullptr || gunId.empty() || objects == nullptr || !objects->HasGun(gunId)) {
        Engine::Debug::LogWarning("[PlayerBehavior] Unknown gun '" + gunId + "' - not changed");
        return;
    }
    // Set before anyone equips, because the SquadGunId hook hands this id to the characters.
    // Gun-locked characters keep their own gun.
    gunId_ = gunId;
    for (const Engine::Ref<CharacterBehavior>& ref : characters_) {
        CharacterBehavior* c = ref.Get();
        if (c == nullptr || c->Data().isGunLocked) continue;
        c->EquipSquadGun();
        RefreshCharacterStats(*c);
    }
}

// The modifier stays in the list, so characters added later fold it too; those present refold the
// whole list, with minDamage as the floor.
void PlayerBehavior::AddDamageModifier(const StatModifier& modifier) {
    damageModifiers_.push_back(modifier);
    for (const Engine::Ref<CharacterBehavior>& ref : characters_) {
        if (CharacterBehavior* c = ref.Get()) c->RefreshDamage(damageModifiers_, playerStats.minDamage);
    }
}

void PlayerBehavior::AddRangeModifier(const StatModifier& modifier) {
    rangeModifiers_.push_back(modifier);
    for (const Engine::Ref<CharacterBehavior>& ref : characters_) {
        if (CharacterBehavior* c = ref.Get()) c->RefreshRange(rangeModifiers_, playerStats.minRange);
    }
}

void PlayerBehavior::AddFireRateModifier(const StatModifier& modifier) {
    fireRateModifiers_.push_back(modifier);
    for (const Engine::Ref<CharacterBehavior>& ref : characters_) {
        if (CharacterBehavior* c = ref.Get()) c->RefreshFireRate(fireRateModifiers_, playerStats.minFireRate);
    }
}

// Unlike the other modifiers this one is not stored: it reaches only the current characters, and
// later ones start from playerStats.Health().
void PlayerBehavior::ApplyHealthModifier(const StatModifier& modifier) {
    // A copy: characters that die leave the list, and the last one is moved into the gap.
    const std::vector<Engine::Ref<CharacterBehavior>> everyone = characters_;
    for (const Engine::Ref<CharacterBehavior>& ref : everyone) {
        if (CharacterBehavior* c = ref.Get()) c->ApplyHealthModifier(modifier);
    }
}

void PlayerBehavior::RefreshCharacterStats(CharacterBehavior& character) const {
    character.RefreshRange(rangeModifiers_, playerStats.minRange);
    character.RefreshDamage(damageModifiers_, playerStats.minDamage);
    character.RefreshFireRate(fireRateModifiers_, playerStats.minFireRate);
}

// While the game is paused the call is dropped and the flag stays as it was.
void PlayerBehavior::StartFiring() {
    if (GameController::IsPaused()) return;
    isFiring_ = true;
    for (const Engine::Ref<CharacterBehavior>& ref : characters_) {
        if (CharacterBehavior* c = ref.Get()) c->StartFiring();
    }
}

void PlayerBehavior::StopFiring() {
    if (GameController::IsPaused()) return;
    isFiring_ = false;
    for (const Engine::Ref<CharacterBehavior>& ref : characters_) {
        if (CharacterBehavior* c = ref.Get()) c->StopFiring();
    }
}

CharacterBehavior* PlayerBehavior::LeadCharacter() const {
    return characters_.empty() ? nullptr : characters_.front().Get();
}

}  // namespace Virelo
