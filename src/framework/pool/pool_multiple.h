// A pool over several weighted templates, one object list per template (same order as the templates).
// Copies are named and capped per template list. A get without a template index picks one by weight; the
// draw comes from the platform's random source unless one is set (tests pin it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/pool/i_pool.h"
#include "framework/pool/pooled_list.h"

namespace Virelo {

class PoolMultiple : public IPool {
public:
    struct MultiPoolPrefab {
        std::string Prefab;  // the template's name in the template library
        int Weight = 0;
        bool isWeightLocked = false;  // kept for the authoring tools; nothing here reads it
    };
    // An integer in [minInclusive, maxExclusive).
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;
    static constexpr int kDefaultMaxSize = 10;
    static constexpr int kWeightedPick = -1;

    std::vector<MultiPoolPrefab> multiPoolPrefabsList;
    bool capSize = false;
    int maxSize = kDefaultMaxSize;
    Engine::Ref<Engine::Transform> objectsContainer;
    std::string name;

    PoolMultiple() = default;
    PoolMultiple(std::vector<MultiPoolPrefab> multiPoolPrefabs, std::string poolName,
                 Engine::Transform* container = nullptr);
    ~PoolMultiple() override;
    PoolMultiple(const PoolMultiple&) = delete;
    PoolMultiple& operator=(const PoolMultiple&) = delete;

    const std::string& Name() const override { return name; }
    bool IsInitialised() const { return initialised_; }
    void SetRandomRange(RandomRange range) { randomRange_ = std::move(range); }
    // The template record at index; null, with an error, when there is none.
    const MultiPoolPrefab* GetPrefab(int index) const;
    // The objects made from the template at index, in creation order (empty when there is none).
    const std::vector<Engine::Ref<Engine::GameObject>>& PooledObjects(int index) const;

    void Init() override;
    Engine::GameObject* GetObject() override { return GetObjectOf(kWeightedPick); }
    // From the template at index, or a weighted pick for -1.
    Engine::GameObject* GetObjectOf(int index);
    Engine::GameObject* CreateObject(int index, bool active);
    void FillTo(int count) override;
    void ReturnAll(bool resetParent) override;
    void Clear() override;

private:
    bool ReadyToGive();
    int PickWeighted();
    bool IsListIndex(int index) const;
    Engine::GameObject* Create(int index, bool active);

    std::vector<PooledList<Engine::GameObject>> lists_;
    RandomRange randomRange_;
    bool initialised_ = false;
};

}  // namespace Virelo
