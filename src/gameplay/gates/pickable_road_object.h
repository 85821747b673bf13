// What gates and boosters share: the road object the squad takes once. It holds the pickable flag and the
// picked-up listeners its row listens through, the trigger that lets a living squad character take it,
// the initialised flag its clear checks, and the pickup effect: the pickup particle and the shrink of the
// visuals both end in a clear, and whichever ends first clears; the later one does nothing.
//
// Every effect callback carries the generation it was made in. Init and Clear start a new one, so a
// callback that arrives late (the particle outliving the shrink) can never clear the object after its
// pool has placed it again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/road/i_clearable.h"
#include "gameplay/road/i_level_initable.h"
#include "gameplay/road/i_pickable_gameplay_element.h"

namespace Virelo {

class LevelsDatabase;
class PlayerBehavior;
class SkinsManager;
class StatModifier;

class PickableRoadObject : public OppositeMover,
                           public ILevelInitable,
                           public IClearable,
                           public IPickableGameplayElement {
    ENGINE_COMPONENT(PickableRoadObject, "Virelo.PickableRoadObject")
public:
    static constexpr float kShrinkDuration = 0.4f;
    static constexpr const char* kShrinkEasing = "BackInMiddle";
    // The most characters one gate or booster gives: an authored amount beyond it would stall the frame
    // making them.
    static constexpr int kMaxCharactersGiven = 100;

    bool IsPickable() const override { return pickable_; }
    void SetPickable(bool pickable) override { pickable_ = pickable; }
    float PositionZ() const override { return positionZ_; }
    void AddPickedUpListener(IPickedUpListener* listener) override;
    void RemovePickedUpListener(IPickedUpListener* listener) override;
    bool IsInitialised() const { return initialised_; }

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnDestroy() override;

    // Where characters and guns come from: the squad's level objects, else the level controller's.
    static SkinsManager* LevelObjects();
    static const LevelsDatabase* Database();

    // The squad stats a gate or booster type may change; both kinds name them alike.
    enum class SquadStat { None, Health, Damage, FireRate, Range };
    template <typename Type>
    static SquadStat StatOf(Type type) {
        switch (type) {
            case Type::Health:
                return SquadStat::Health;
            case Type::Damage:
                return SquadStat::Damage;
            case Type::FireRate:
                return SquadStat::FireRate;
            case Type::Range:
                return SquadStat::Range;
            default:
                return SquadStat::None;
        }
    }
    static void ApplyToSquad(PlayerBehavior& squad, SquadStat stat, const StatModifier& modifier);

protected:
    // Takes the element's place, joins the movers and opens it for a new run on the road.
    void StartOnRoad(const glm::vec3& position);
    // Ends the run on the road: true when it was on it (a second clear finds nothing to do).
    bool EndOnRoad();
    // Taken by a character of this squad through the trigger.
    virtual void Take(PlayerBehavior& squad) = 0;

    void PlayPickupParticle(Engine::ParticleSystem* particle);
    void ShrinkAndClear(Engine::Transform* visuals);
    static void SetColliderOn(Engine::Collider* collider, bool on);
    // An empty text is hidden, so that it takes no room beside an icon.
    static void SetText(const Engine::Ref<Engine::Text>& text, std::string value);
    // Shows the picture of that name on the icon; no name hides the icon, which would else show a blank
    // square and keep its room beside the value.
    static void SetIcon(const Engine::Ref<Engine::Image>& icon, const std::string& sprite);
    // The authored amount within 0..kMaxCharactersGiven, with a warning when it was beyond.
    int CharactersToGive(int amount) const;
    // The error of an explicit id that names no record of that kind.
    void LogMissing(std::string_view kind, const std::string& id) const;

private:
    void ClearIfCurrent(uint64_t generation);

    std::vector<IPickedUpListener*> listeners_;
    TweenCaseHandle shrink_;
    uint64_t generation_ = 0;
    float positionZ_ = 0.0f;
    bool pickable_ = false;
    bool initialised_ = false;
};

}  // namespace Virelo
