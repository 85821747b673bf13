// Start-up module of the tween runner: puts the runner on the Initializer's object with the authored
// bucket capacities, then registers the custom easings.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/content_reader.h"
#include "framework/easing/custom_easing_function.h"
#include "framework/init_modules/init_module.h"
#include "framework/tween/tween.h"

namespace Virelo {

class TweenInitModule : public InitModule {
public:
    std::vector<CustomEasingFunction> customEasingFunctions;
    int tweensUpdateCount = Tween::kDefaultUpdateCapacity;
    int tweensFixedUpdateCount = Tween::kDefaultFixedUpdateCapacity;
    int tweensLateUpdateCount = Tween::kDefaultLateUpdateCapacity;
    bool verboseLogging = false;  // kept for the authored data; nothing reads it

    std::string ModuleName() const override { return "Tween"; }
    void Init() override;

    static std::unique_ptr<InitModule> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
