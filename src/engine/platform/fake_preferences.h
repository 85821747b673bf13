// In-memory preferences for tests. Save() copies the values into a "saved" snapshot (what would be on
// disk), unless saves are switched to fail, so tests can drive callers' failure paths.
#pragma once

#include <map>
#include <string>

#include "engine/platform/preference_table.h"

namespace Engine {

class FakePreferences final : public PreferenceTable {
public:
    PlatformResult Save() override;

    // While on, every Save() fails with `reason` and the snapshot stays as it was.
    void FailSaves(bool fail, std::string reason = "simulated save failure");

    int SuccessfulSaves() const { return successfulSaves_; }
    const std::map<std::string, PreferenceValue>& SavedValues() const { return saved_; }

private:
    bool fail_ = false;
    std::string failReason_;
    int successfulSaves_ = 0;
    std::map<std::string, PreferenceValue> saved_;
};

}  // namespace Engine
