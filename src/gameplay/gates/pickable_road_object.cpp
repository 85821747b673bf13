/*
 * Carries a road object through one run: StartOnRoad opens it, the trigger hands it to the squad,
 * and EndOnRoad closes it. OnTriggerEnter shuts the pickable flag first, then calls Take, then
 * tells the listeners. The pickup effects come back later through ClearIfCurrent, which compares
 * the generation they were started in with the current one. The remaining helpers look up the
 * level objects and keep labels, icons and authored amounts within what a gate or booster can show
 * or give.
 */
#include "gameplay/gates/pickable_road_object.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "framework/easing/custom_easing_function.h"
#include "framework/easing/ease.h"
#include "framework/particles/particles_controller.h"
#include "framework/tween/transform_tween_cases.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/squad/player_behavior.h"

namespace Virelo {

void PickableRoadObject::AddPickedUpListener(IPickedUpListener* listener) {
    if (listener != nullptr) listeners_.push_back(listener);
}

// Removes every entry of this listener, so one added twice is gone after a single call.
void PickableRoadObject::RemovePickedUpListener(IPickedUpListener* listener) {
    std::erase(listeners_, listener);
}

SkinsManager* PickableRoadObject::LevelObjects() {
    if (PlayerBehavior* squad = PlayerBehavior::Instance();
        squad != nullptr && squad->levelObjects != nullptr)
        return squad->levelObjects;
    LevelController* level = LevelController::Instance();
    return level != nullptr ? &level->LevelObjects() : nullptr;
}

// Null whenever there are no level objects, so callers check for null before they look up a
// record.
const LevelsDatabase* PickableRoadObject::Database() {
    const SkinsManager* objects = LevelObjects();
    return objects != nullptr ? objects->Database() : nullptr;
}

void PickableRoadObject::ApplyToSquad(PlayerBehavior& squad, SquadStat stat, const StatModifier& modifier) {
    switch (stat) {
        case SquadStat::Health:
            squad.ApplyHealthModifier(modifier);
            break;
        case SquadStat::Damage:
            squad.AddDamageModifier(modifier);
            break;
        case SquadStat::FireRate:
            squad.AddFireRateModifier(modifier);
            break;
        case SquadStat::Range:
            squad.AddRangeModifier(modifier);
            break;
        case SquadStat::None:
            break;
    }
}

// Listeners have to be added after this call, because it empties the list left from the previous
// run.
void PickableRoadObject::StartOnRoad(const glm::vec3& position) {
    ++generation_;
    // A shrink still running from the last run would go on scaling the visuals of the newly placed
    // object.
    shrink_.Kill();
    transform()->SetPosition(position);
    // PositionZ keeps returning this starting z for the whole run; it does not follow the
    // transform.
    positionZ_ = position.z;
    Register();
    listeners_.clear();
    initialised_ = true;
    pickable_ = true;
}

// Clearing initialised_ is enough to close the trigger, since OnTriggerEnter tests it as well as
// the pickable flag. The new generation turns away effect callbacks still on their way.
bool PickableRoadObject::EndOnRoad() {
    if (!initialised_) return false;
    initialised_ = false;
    ++generation_;
    shrink_.Kill();
    return true;
}

void PickableRoadObject::OnTriggerEnter(Engine::Collider* other) {
    if (other == nullptr || !initialised_ || !pickable_) return;
    auto* character = other->gameObject()->GetComponentInParent<CharacterBehavior>();
    // A dead character's body keeps its collider, and a character shown on a booster is no squad member.
    if (character == nullptr || character->IsRemoved() || !character->HasSquad()) return;
    PlayerBehavior* squad = PlayerBehavior::Instance();
    if (squad == nullptr) return;
    // Taken once: the next character through finds it closed even when no row listens to it.
    pickable_ = false;
    Take(*squad);
    // A listener may change the list (a row stops listening to every member it holds).
    const std::vector<IPickedUpListener*> listeners = listeners_;
    // Walks the copy but asks the live list before each call: with listeners A and B, if A removes
    // B while it is being told, B is skipped.
    for (IPickedUpListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->OnPickedUp(*this);
    }
}

void PickableRoadObject::OnDestroy() {
    shrink_.Kill();
    listeners_.clear();
    OppositeMover::OnDestroy();
}

void PickableRoadObject::PlayPickupParticle(Engine::ParticleSystem* particle) {
    if (particle == nullptr) return;
    Engine::Ref<PickableRoadObject> self(this);
    const uint64_t generation = generation_;
    ParticlesController::PlayParticle(particle)->SetDisabledCallback([self, generation] {
        if (PickableRoadObject* object = self.Get()) object->ClearIfCurrent(generation);
    });
}

// Without visuals there is nothing to wait for, so the clear happens inside this call, before it
// returns to the caller.
void PickableRoadObject::ShrinkAndClear(Engine::Transform* visuals) {
    Engine::Ref<PickableRoadObject> self(this);
    const uint64_t generation = generation_;
    auto clear = [self, generation] {
        if (PickableRoadObject* object = self.Get()) object->ClearIfCurrent(generation);
    };
    if (visuals == nullptr) {
        clear();
        return;
    }
    shrink_ = TransformTweenCases::ScaleTo(visuals, glm::vec3(0.0f), kShrinkDuration);
    // The custom easing is optional; when it is not found, the tween runs with the easing it
    // already has.
    if (auto easing = Ease::GetCustomEasing(kShrinkEasing)) shrink_.SetEasingFunction(easing);
    shrink_.OnComplete(clear);
}

void PickableRoadObject::SetColliderOn(Engine::Collider* collider, bool on) {
    if (collider != nullptr) collider->SetEnabled(on);
}

void PickableRoadObject::SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
    Engine::Text* label = text.Get();
    if (label == nullptr) return;
    // Has to come before the move below, which may leave value empty.
    label->gameObject()->SetActive(!value.empty());
    label->SetText(std::move(value));
}

void PickableRoadObject::SetIcon(const Engine::Ref<Engine::Image>& icon, const std::string& sprite) {
    Engine::Image* image = icon.Get();
    if (image == nullptr) return;
    image->sprite = sprite;
    image->gameObject()->SetActive(!sprite.empty());
}

// An amount of 250 gives 100 and logs a warning; -3 gives 0 without one.
int PickableRoadObject::CharactersToGive(int amount) const {
    if (amount <= kMaxCharactersGiven) return std::max(amount, 0);
    Engine::Debug::LogWarningf("[{0}] {1} characters asked for; {2} given", ClassName(), amount,
                               kMaxCharactersGiven);
    return kMaxCharactersGiven;
}

void PickableRoadObject::LogMissing(std::string_view kind, const std::string& id) const {
    Engine::Debug::LogErrorf("[{0}] There is no {1} with id '{2}'", ClassName(), kind, id);
}

// A callback made in generation 5 clears while the count is still 5. Once a clear or a new start
// has raised it to 6, the same callback returns here.
void PickableRoadObject::ClearIfCurrent(uint64_t generation) {
    if (generation != generation_) return;
    Clear();
}

}  // namespace Virelo
