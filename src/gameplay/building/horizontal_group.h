// The gates and boosters of one row across the road: taking any one of them turns the whole row off.
// A member joins while its z is within kRowDepth of the row's z, which is the first member's and never
// moves. Members are components (the group holds them weakly, so a destroyed one is skipped); the group
// listens to them until one is taken or the group goes.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "gameplay/road/i_pickable_gameplay_element.h"

namespace Virelo {

class HorizontalGroup final : public IPickedUpListener {
public:
    static constexpr float kRowDepth = 0.2f;

    explicit HorizontalGroup(IPickableGameplayElement* first);
    ~HorizontalGroup() override;
    HorizontalGroup(const HorizontalGroup&) = delete;
    HorizontalGroup& operator=(const HorizontalGroup&) = delete;

    void Add(IPickableGameplayElement* member);
    // Adds the member when it stands strictly within kRowDepth of the row.
    bool TryAdd(IPickableGameplayElement* member);

    float RowZ() const { return rowZ_; }
    const std::vector<Engine::Ref<IPickableGameplayElement>>& Members() const { return members_; }

private:
    void OnPickedUp(IPickableGameplayElement& taken) override;
    void Unsubscribe();

    std::vector<Engine::Ref<IPickableGameplayElement>> members_;
    float rowZ_;
    bool listening_ = true;
};

}  // namespace Virelo
