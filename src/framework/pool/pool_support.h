// The steps every pool kind shares: the initialisation checks with their messages, making a named copy of
// a template under a container, and where ReturnAll parents objects.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Virelo {

class PoolSupport {
public:
    // The name is not empty and not registered yet; logs why not.
    static bool CheckName(std::string_view name);
    // The template exists in the template library; logs the missing-template error for the pool.
    static bool CheckPrefab(std::string_view prefab, std::string_view poolName);
    // For a component template check: the component is missing from the template.
    static void LogMissingComponent(std::string_view componentName, std::string_view poolName);
    static void LogNotInitialised(std::string_view poolName);
    static void LogDestroyedEntry(std::string_view poolName);

    static Engine::Ref<Engine::Transform> ContainerRef(Engine::Transform* container);
    // The live container, or null when there is none or it is being destroyed.
    static Engine::Transform* LiveContainer(const Engine::Ref<Engine::Transform>& container);
    // A copy of the template named "{poolName} e{index}", under the container (the scene root when null),
    // active or not; null, with the library's error, when the template no longer exists.
    static Engine::GameObject* CreateCopy(std::string_view prefab, Engine::Transform* container,
                                          std::string_view poolName, int index, bool active);
    // ReturnAll's parent: the pool's container, else PoolManager's default one, else the scene root (null).
    static Engine::Transform* ReturnParent(const Engine::Ref<Engine::Transform>& container);
    // For a resolved reference: null, or its destroy is pending (it would vanish from its user's hands at
    // the end of the frame). Inline: every get runs it for each entry it scans.
    static bool IsGone(const Engine::Object* object) {
        return object == nullptr || object->IsDestroyRequested();
    }
};

}  // namespace Virelo
