/*
 * Ties pickable elements into a row by listening to each member: the first pick reaches
 * OnPickedUp, which switches off all members still alive and ends the listening for good.
 */
#include "gameplay/building/horizontal_group.h"

#include <cmath>

#include "engine/core/object.h"

namespace Virelo {

HorizontalGroup::HorizontalGroup(IPickableGameplayElement* first) : rowZ_(first->PositionZ()) {
    Add(first);
}

HorizontalGroup::~HorizontalGroup() {
    Unsubscribe();
}

void HorizontalGroup::Add(IPickableGameplayElement* member) {
    members_.emplace_back(dynamic_cast<const Engine::Object*>(member), member);
    if (listening_) member->AddPickedUpListener(this);
}

bool HorizontalGroup::TryAdd(IPickableGameplayElement* member) {
    // The distance is taken from the first member, not from the nearest one: in a row at 10.0 a
    // member at 10.15 joins, but one at 10.3 does not, though it is close to the second.
    if (std::fabs(member->PositionZ() - rowZ_) >= kRowDepth) return false;
    Add(member);
    return true;
}

void HorizontalGroup::OnPickedUp(IPickableGameplayElement& /*taken*/) {
    for (const Engine::Ref<IPickableGameplayElement>& ref : members_) {
        if (IPickableGameplayElement* member = ref.Get()) member->SetPickable(false);
    }
    Unsubscribe();
}

void HorizontalGroup::Unsubscribe() {
    if (!listening_) return;
    // Dropping the flag makes the destructor's call do nothing after a pick, and a member added
    // later is no longer listened to.
    listening_ = false;
    for (const Engine::Ref<IPickableGameplayElement>& ref : members_) {
        if (IPickableGameplayElement* member = ref.Get()) member->RemovePickedUpListener(this);
    }
}

}  // namespace Virelo
