// Pools authored on a scene object: registered when the object is created, destroyed with it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "framework/pool/pool.h"

namespace Virelo {

class PoolSceneHolder : public Engine::Component {
    ENGINE_COMPONENT(PoolSceneHolder, "Virelo.PoolSceneHolder")
public:
    // Authored. Held by pointer: the registry points at each pool, so none may move.
    std::vector<std::unique_ptr<Pool>> pools;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Virelo
