// The easing table is built once, on first use, in enum order. The custom-easing registry is a vector of
// shared easings plus a map from the key hash of each name to its position; registering replaces both, and
// a reset at the earliest start-up stage empties them so no test or restart sees another's easings.
#include "framework/easing/ease.h"

#include <array>
#include <unordered_map>

#include "engine/content/key_hash.h"
#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/easing/builtin_easing_functions.h"
#include "framework/easing/custom_easing_function.h"

namespace Virelo {
namespace {

using EasingTable = std::array<std::unique_ptr<const Ease::IEasingFunction>, Ease::kTypeCount>;

// The position of an entry is its enum number, since GetFunction indexes with it. An entry too few
// would still compile and leave a null pointer at the end, so a new type needs its formula here,
// in formulas_ and in WithBuiltinFormula.
EasingTable BuildTable() {
    return {
        std::make_unique<Ease::LinearEasingFunction>(),
        std::make_unique<Ease::QuadInEasingFunction>(),
        std::make_unique<Ease::QuadOutEasingFunction>(),
        std::make_unique<Ease::QuadOutInEasingFunction>(),
        std::make_unique<Ease::CubicInEasingFunction>(),
        std::make_unique<Ease::CubicOutEasingFunction>(),
        std::make_unique<Ease::CubicInOutEasingFunction>(),
        std::make_unique<Ease::QuartInEasingFunction>(),
        std::make_unique<Ease::QuartOutEasingFunction>(),
        std::make_unique<Ease::QuartInOutEasingFunction>(),
        std::make_unique<Ease::QuintInEasingFunction>(),
        std::make_unique<Ease::QuintOutEasingFunction>(),
        std::make_unique<Ease::QuintInOutEasingFunction>(),
        std::make_unique<Ease::SineInEasingFunction>(),
        std::make_unique<Ease::SineOutEasingFunction>(),
        std::make_unique<Ease::SineInOutEasingFunction>(),
        std::make_unique<Ease::CircInEasingFunction>(),
        std::make_unique<Ease::CircOutEasingFunction>(),
        std::make_unique<Ease::CircInOutEasingFunction>(),
        std::make_unique<Ease::ExpoInEasingFunction>(),
        std::make_unique<Ease::ExpoOutEasingFunction>(),
        std::make_unique<Ease::ExpoInOutEasingFunction>(),
        std::make_unique<Ease::ElasticInEasingFunction>(),
        std::make_unique<Ease::ElasticOutEasingFunction>(),
        std::make_unique<Ease::ElastinInOutEasingFunction>(),
        std::make_unique<Ease::BackInEasingFunction>(),
        std::make_unique<Ease::BackOutEasingFunction>(),
        std::make_unique<Ease::BackInOutEasingFunction>(),
        std::make_unique<Ease::BounceInEasingFunction>(),
        std::make_unique<Ease::BounceOutEasingFunction>(),
        std::make_unique<Ease::BounceInOutEasingFunction>(),
    };
}

// A function-local static, so the table exists whenever it is first asked for, even during static
// initialization, and references into it stay valid while the program runs.
const EasingTable& Table() {
    static const EasingTable table = BuildTable();
    return table;
}

// Compares as a signed int so that negative numbers are refused too; whatever passes is a valid
// index into the table.
bool IsKnownType(Ease::Type type) {
    const int number = static_cast<int>(type);
    return number >= 0 && number < Ease::kTypeCount;
}

void LogUnknownType(Ease::Type type) {
    Engine::Debug::LogErrorf("[Tween]: Unknown ease type {}; linear easing is used instead.",
                             static_cast<int>(type));
}

// indexByHash holds positions in easings, so the two must be filled and replaced together.
// defaultEasing may be null until a failed lookup or a registration makes it.
struct CustomEasingRegistry {
    std::vector<std::shared_ptr<const CustomEasingFunction>> easings;
    std::unordered_map<int32_t, size_t> indexByHash;
    std::shared_ptr<const CustomEasingFunction> defaultEasing;
};

// The registry has no lock; the assertion holds its users to the main thread.
CustomEasingRegistry& Registry() {
    ENGINE_ASSERT_MAIN_THREAD();
    static CustomEasingRegistry registry;
    return registry;
}

// The two-argument constructor has already run Init, so the shared object is ready to use although
// it is const.
std::shared_ptr<const CustomEasingFunction> MakeDefaultEasing() {
    return std::make_shared<const CustomEasingFunction>("default", CustomEasingFunction::DefaultCurve());
}

// A lookup before registration still gets a usable curve rather than nothing.
std::shared_ptr<const CustomEasingFunction> DefaultEasing() {
    CustomEasingRegistry& registry = Registry();
    // Made on demand because the start-up reset leaves this null; later misses then share the same
    // object.
    if (!registry.defaultEasing) registry.defaultEasing = MakeDefaultEasing();
    return registry.defaultEasing;
}

// The lookup goes by hash alone and returns null for a miss, leaving the log message and the
// fallback to the callers. A hit shares ownership, so an easing already handed out outlives a
// later registration or reset.
std::shared_ptr<const CustomEasingFunction> FindCustomEasing(int32_t hash) {
    const CustomEasingRegistry& registry = Registry();
    const auto found = registry.indexByHash.find(hash);
    if (found == registry.indexByHash.end()) return nullptr;
    return registry.easings[found->second];
}

// The lambda runs at the start-up stage, not while this object is being constructed. Registering
// easings before that stage would have no lasting effect.
const Engine::StartupHookRegistration resetCustomEasings(Engine::StartupStage::Earliest,
                                                         "Ease custom easings",
                                                         [] { Registry() = CustomEasingRegistry{}; });

}  // namespace

// An unknown number is logged on each call and answered with the linear object, so the caller gets
// a usable reference either way.
const Ease::IEasingFunction& Ease::GetFunction(Type type) {
    if (!IsKnownType(type)) {
        LogUnknownType(type);
        return *Table()[static_cast<size_t>(Type::Linear)];
    }
    return *Table()[static_cast<size_t>(type)];
}

// Calling through this array of small functions measured faster than one switch over inlined formulas,
// whose shared frame has to save registers for the cases that call into libm.
const std::array<Ease::Formula, Ease::kTypeCount> Ease::formulas_ = {
    &Ease::LinearEasingFunction::Evaluate,       &Ease::QuadInEasingFunction::Evaluate,
    &Ease::QuadOutEasingFunction::Evaluate,      &Ease::QuadOutInEasingFunction::Evaluate,
    &Ease::CubicInEasingFunction::Evaluate,      &Ease::CubicOutEasingFunction::Evaluate,
    &Ease::CubicInOutEasingFunction::Evaluate,   &Ease::QuartInEasingFunction::Evaluate,
    &Ease::QuartOutEasingFunction::Evaluate,     &Ease::QuartInOutEasingFunction::Evaluate,
    &Ease::QuintInEasingFunction::Evaluate,      &Ease::QuintOutEasingFunction::Evaluate,
    &Ease::QuintInOutEasingFunction::Evaluate,   &Ease::SineInEasingFunction::Evaluate,
    &Ease::SineOutEasingFunction::Evaluate,      &Ease::SineInOutEasingFunction::Evaluate,
    &Ease::CircInEasingFunction::Evaluate,       &Ease::CircOutEasingFunction::Evaluate,
    &Ease::CircInOutEasingFunction::Evaluate,    &Ease::ExpoInEasingFunction::Evaluate,
    &Ease::ExpoOutEasingFunction::Evaluate,      &Ease::ExpoInOutEasingFunction::Evaluate,
    &Ease::ElasticInEasingFunction::Evaluate,    &Ease::ElasticOutEasingFunction::Evaluate,
    &Ease::ElastinInOutEasingFunction::Evaluate, &Ease::BackInEasingFunction::Evaluate,
    &Ease::BackOutEasingFunction::Evaluate,      &Ease::BackInOutEasingFunction::Evaluate,
    &Ease::BounceInEasingFunction::Evaluate,     &Ease::BounceOutEasingFunction::Evaluate,
    &Ease::BounceInOutEasingFunction::Evaluate,
};

// Linear easing is t itself, so returning t agrees with the linear fallback of GetFunction.
float Ease::InterpolateUnknownType(float t, Type type) {
    LogUnknownType(type);
    return t;
}

// Fills a local registry and moves it in at the end, so an exception along the way leaves the
// easings in force untouched. An empty list is allowed and leaves just the default easing.
void Ease::RegisterCustomEasings(const std::vector<CustomEasingFunction>& easings) {
    CustomEasingRegistry registry;
    registry.easings.reserve(easings.size());
    for (const CustomEasingFunction& authored : easings) {
        // Init may replace the curve, so it works on a copy and the authored list stays as it was.
        auto easing = std::make_shared<CustomEasingFunction>(authored);
        // A default-constructed easing whose fields were filled in afterwards still has an end
        // time of 0, which would make Interpolate read the curve at time 0 for every t.
        easing->Init();
        // The size before the push is the index the easing is about to get. try_emplace keeps the
        // first entry of a hash: if "pop" comes at positions 0 and 2, lookups return position 0.
        registry.indexByHash.try_emplace(Engine::KeyHash(easing->Name()), registry.easings.size());
        registry.easings.push_back(std::move(easing));
    }
    registry.defaultEasing = MakeDefaultEasing();
    Registry() = std::move(registry);
}

// A miss never gives null: it logs the name on each call and returns the shared default, so
// callers can use the result directly.
std::shared_ptr<const CustomEasingFunction> Ease::GetCustomEasing(std::string_view name) {
    auto easing = FindCustomEasing(Engine::KeyHash(name));
    if (!easing) {
        Engine::Debug::LogErrorf("[Tween]: Custom easing {} is missing!", name);
        return DefaultEasing();
    }
    return easing;
}

// For callers that hold an Engine::KeyHash value instead of the text; the hash must come from that
// same function to match. A miss falls back as above, but the message has no name to show.
std::shared_ptr<const CustomEasingFunction> Ease::GetCustomEasing(int32_t hash) {
    auto easing = FindCustomEasing(hash);
    if (!easing) {
        Engine::Debug::LogError("[Tween]: Custom easing is missing!");
        return DefaultEasing();
    }
    return easing;
}

}  // namespace Virelo
