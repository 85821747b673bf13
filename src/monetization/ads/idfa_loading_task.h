// The tracking-consent prompt's loading task. The desktop has no such prompt, so it is skipped at once.
#pragma once

#include <memory>

#include "framework/loading/loading_task.h"
#include "monetization/settings/monetization_settings.h"

namespace Virelo {

class IDFALoadingTask final : public LoadingTask {
public:
    explicit IDFALoadingTask(std::shared_ptr<MonetizationSettings> settings)
        : settings_(std::move(settings)) {}

protected:
    void OnActivated() override { Complete(CompleteStatus::Skipped); }

private:
    std::shared_ptr<MonetizationSettings> settings_;
};

}  // namespace Virelo
