#include "framework/floating_text/floating_text_controller.h"

#include "engine/content/key_hash.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

Engine::Ref<FloatingTextController>& Live() {
    ENGINE_ASSERT_MAIN_THREAD();
    static Engine::Ref<FloatingTextController> live;
    return live;
}

}  // namespace

void FloatingTextController::Init() {
    Live() = this;
    DestroyPools();
    registry_.clear();
    for (size_t index = 0; index < floatingTextCases.size(); ++index) {
        FloatingTextCase& kind = floatingTextCases[index];
        if (kind.name.empty()) {
            Engine::Debug::LogError(
                "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. "
                "Please ensure the 'name' field is not empty before proceeding.");
            continue;
        }
        if (!kind.HasBehavior()) {
            Engine::Debug::LogErrorf(
                "Floating Text ({0}) initialization failed. No Floating Text Behavior linked. Please assign "
                "a "
                "valid Floating Text Behavior before proceeding.",
                kind.name);
            continue;
        }
        const int32_t hash = Engine::KeyHash(kind.name);
        if (registry_.contains(hash)) {
            Engine::Debug::LogErrorf(
                "[Floating Text]: Floating Text ({0}) initialization failed. The name is already used by "
                "another Floating Text.",
                kind.name);
            continue;
        }
        kind.Init();
        registry_.emplace(hash, index);
    }
}

FloatingTextHandle FloatingTextController::Spawn(std::string_view name, const glm::vec3& position) {
    return Spawn(Engine::KeyHash(name), std::string_view(), position);
}

FloatingTextHandle FloatingTextController::Spawn(int32_t hash, const glm::vec3& position) {
    return Spawn(hash, std::string_view(), position);
}

FloatingTextHandle FloatingTextController::Spawn(std::string_view name, std::string_view text,
                                                 const glm::vec3& position, const glm::quat& rotation,
                                                 float scaleMultiplier, const Engine::Color& color) {
    return Spawn(Engine::KeyHash(name), text, position, rotation, scaleMultiplier, color);
}

FloatingTextHandle FloatingTextController::Spawn(int32_t hash, std::string_view text,
                                                 const glm::vec3& position, const glm::quat& rotation,
                                                 float scaleMultiplier, const Engine::Color& color) {
    FloatingTextController* live = Live().Get();
    if (live == nullptr) return {};
    return live->SpawnCase(hash, text, position, rotation, scaleMultiplier, color);
}

FloatingTextHandle FloatingTextController::SpawnCase(int32_t hash, std::string_view text,
                                                     const glm::vec3& position, const glm::quat& rotation,
                                                     float scaleMultiplier, const Engine::Color& color) {
    const auto found = registry_.find(hash);
    if (found == registry_.end()) return {};
    // A pool that could not register (its template's name is taken by another kind's pool) was reported
    // at Init; asking it for objects would only repeat that.
    Pool* pool = floatingTextCases[found->second].FloatingTextPool();
    if (pool == nullptr || !pool->IsInitialised()) return {};
    Engine::GameObject* object = pool->GetObject();
    if (object == nullptr) return {};
    auto* behavior = object->GetComponent<FloatingTextBaseBehavior>();
    if (behavior == nullptr) {  // a template that lost its behaviour: give the object back
        object->SetActive(false);
        return {};
    }
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    object->SetActive(true);
    behavior->OnAnimationCompleted = nullptr;
    behavior->Activate(text, scaleMultiplier, color);
    return FloatingTextHandle(behavior);
}

void FloatingTextController::ReturnAll() {
    FloatingTextController* live = Live().Get();
    if (live == nullptr) return;
    for (FloatingTextCase& kind : live->floatingTextCases) {
        if (Pool* pool = kind.FloatingTextPool()) pool->ReturnAll(true);
    }
}

void FloatingTextController::OnDestroy() {
    DestroyPools();
    if (Live().Get() == this) Live() = nullptr;
}

void FloatingTextController::DestroyPools() {
    for (FloatingTextCase& kind : floatingTextCases)
        kind.DestroyPool();
}

}  // namespace Virelo
