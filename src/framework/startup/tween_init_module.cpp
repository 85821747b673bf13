/*
 * Reads the tween runner's capacities and custom easing curves from content, then installs both at
 * start-up. Init can only work once the Initializer has registered its object, which becomes the
 * runner's host.
 */
#include "framework/startup/tween_init_module.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/curves/curve_content.h"
#include "framework/startup/initializer.h"

namespace Virelo {
namespace {

// {"name": "Pop", "keys": [[time, value, inTangent, outTangent], ...]}; a curve needs at least one key.
CustomEasingFunction ReadCustomEasing(const Engine::ContentReader& record) {
    return CustomEasingFunction(record.Get<std::string>("name"), ReadCurve(record.Child("keys")));
}

}  // namespace

void TweenInitModule::Init() {
    Engine::GameObject* host = Initializer::InitializerObject();
    // Without a host the custom easings are not registered either, because the return skips both
    // steps.
    if (host == nullptr) {
        Engine::Debug::LogError("[Tween] There is no start-up object to host the tween runner");
        return;
    }
    // As a component of the start-up object, the runner shares that object's lifetime and survives
    // scene loads with it.
    host->AddComponent<Tween>()->Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount);
    Ease::RegisterCustomEasings(customEasingFunctions);
}

std::unique_ptr<InitModule> TweenInitModule::FromContent(const Engine::ContentReader& record) {
    auto module = std::make_unique<TweenInitModule>();
    // Reads one capacity, using the fallback when the key is absent. Zero is accepted and -1 is
    // refused; the failure is raised on the key's own child reader rather than on the whole
    // record.
    auto capacity = [&record](std::string_view key, int fallback) {
        const int value = record.GetOr(key, fallback);
        if (value < 0) record.Child(key).Fail("must be 0 or more");
        return value;
    };
    module->tweensUpdateCount = capacity("tweensUpdateCount", Tween::kDefaultUpdateCapacity);
    module->tweensFixedUpdateCount = capacity("tweensFixedUpdateCount", Tween::kDefaultFixedUpdateCapacity);
    module->tweensLateUpdateCount = capacity("tweensLateUpdateCount", Tween::kDefaultLateUpdateCapacity);
    module->verboseLogging = record.GetOr("verboseLogging", false);
    // An absent list leaves the module with no custom easings; otherwise they keep their authored
    // order.
    if (record.Has("customEasingFunctions")) {
        for (const Engine::ContentReader easing : record.Child("customEasingFunctions"))
            module->customEasingFunctions.push_back(ReadCustomEasing(easing));
    }
    return module;
}

}  // namespace Virelo
