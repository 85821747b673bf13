/*
 * Copies the live values to the snapshot on success; a failed save returns before the snapshot,
 * the count and MarkSaved() are reached.
 */
#include "engine/platform/fake_preferences.h"

namespace Engine {

PlatformResult FakePreferences::Save() {
    if (fail_) return PlatformResult::Failure(failReason_);
    saved_ = values_;
    ++successfulSaves_;
    MarkSaved();
    return PlatformResult::Success();
}

void FakePreferences::FailSaves(bool fail, std::string reason) {
    fail_ = fail;
    failReason_ = std::move(reason);
}

}  // namespace Engine
