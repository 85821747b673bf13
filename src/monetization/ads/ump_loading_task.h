// The consent prompt's loading task. No consent library is present, so it is skipped at once (with a note
// in the verbose log).
#pragma once

#include <memory>

#include "framework/loading/loading_task.h"
#include "monetization/settings/monetization_settings.h"

namespace Virelo {

class UMPLoadingTask final : public LoadingTask {
public:
    explicit UMPLoadingTask(std::shared_ptr<MonetizationSettings> settings)
        : settings_(std::move(settings)) {}

protected:
    void OnActivated() override;

private:
    std::shared_ptr<MonetizationSettings> settings_;
};

}  // namespace Virelo
