/*
 * Keeps one list of reusable objects per template under a single pool name, and picks the template
 * by index or by weighted draw. Init checks the name and templates, builds the lists and registers
 * the pool; the calls that hand out or fill run it first, so a failed attempt is repeated on the
 * next use. A get then tries a free entry, then the cap, then a new copy.
 */
#include "framework/pool/pool_multiple.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "framework/pool/pool_manager.h"
#include "framework/pool/pool_support.h"

namespace Virelo {
namespace {

void LogNoTemplateAt(const std::string& poolName, int index) {
    Engine::Debug::LogErrorf("[Pool] Pool '{0}' has no template at index {1}.", poolName, index);
}

}  // namespace

PoolMultiple::PoolMultiple(std::vector<MultiPoolPrefab> multiPoolPrefabs, std::string poolName,
                           Engine::Transform* container)
    : multiPoolPrefabsList(std::move(multiPoolPrefabs)),
      objectsContainer(PoolSupport::ContainerRef(container)),
      name(std::move(poolName)) {
    PoolMultiple::Init();
}

// Forget reads Name(), which is pure virtual in IPool, so it has to run here, before destruction
// reaches the base. The pooled objects are not destroyed.
PoolMultiple::~PoolMultiple() {
    PoolManager::Forget(this);
}

const PoolMultiple::MultiPoolPrefab* PoolMultiple::GetPrefab(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= multiPoolPrefabsList.size()) {
        LogNoTemplateAt(name, index);
        return nullptr;
    }
    return &multiPoolPrefabsList[static_cast<size_t>(index)];
}

// Unlike GetPrefab, a bad index gives an empty list with no error, as does any index before Init
// has succeeded.
const std::vector<Engine::Ref<Engine::GameObject>>& PoolMultiple::PooledObjects(int index) const {
    static const std::vector<Engine::Ref<Engine::GameObject>> none;
    if (index < 0 || static_cast<size_t>(index) >= lists_.size()) return none;
    return lists_[static_cast<size_t>(index)].Entries();
}

void PoolMultiple::Init() {
    if (initialised_) return;
    if (!PoolSupport::CheckName(name)) return;
    // Every empty template is reported, not only the first.
    bool everyPrefabPresent = true;
    for (const MultiPoolPrefab& entry : multiPoolPrefabsList) {
        if (!PoolSupport::CheckPrefab(entry.Prefab, name)) everyPrefabPresent = false;
    }
    if (!everyPrefabPresent) return;
    // One list per template in the same order, so a single index serves both vectors.
    lists_.assign(multiPoolPrefabsList.size(), PooledList<Engine::GameObject>());
    PoolManager::AddPool(this);
    initialised_ = true;
}

Engine::GameObject* PoolMultiple::GetObjectOf(int index) {
    if (!ReadyToGive()) return nullptr;
    if (index == kWeightedPick) {
        index = PickWeighted();
        // PickWeighted hands the marker back only when there are no templates, and has already
        // logged that.
        if (index == kWeightedPick) return nullptr;
    }
    if (!IsListIndex(index)) {
        LogNoTemplateAt(name, index);
        return nullptr;
    }
    PooledList<Engine::GameObject>& list = lists_[static_cast<size_t>(index)];
    if (Engine::GameObject* free = list.TakeFree(name)) return free;
    // The cap is applied to this template's list alone: with capSize on and maxSize 10, three
    // templates can hold 30 objects together.
    if (list.Full(capSize, maxSize)) return nullptr;
    return Create(index, true);
}

Engine::GameObject* PoolMultiple::CreateObject(int index, bool active) {
    if (!ReadyToGive()) return nullptr;
    if (!IsListIndex(index)) {
        LogNoTemplateAt(name, index);
        return nullptr;
    }
    // Makes a new object even when a free one exists, and does not consult the cap.
    return Create(index, active);
}

// The count is per template: FillTo(5) on three templates brings the pool to 15 objects. A
// template that fails ends only its own loop.
void PoolMultiple::FillTo(int count) {
    Init();
    if (!initialised_) return;
    for (size_t i = 0; i < lists_.size(); ++i) {
        const int index = static_cast<int>(i);
        while (IsListIndex(index) && lists_[i].Count() < count) {
            if (Create(index, false) == nullptr) break;  // the template is gone
        }
    }
}

void PoolMultiple::ReturnAll(bool resetParent) {
    if (!initialised_) return;
    Engine::Transform* parent = resetParent ? PoolSupport::ReturnParent(objectsContainer) : nullptr;
    for (PooledList<Engine::GameObject>& list : lists_)
        list.ReturnAll(resetParent, parent, name);
}

void PoolMultiple::Clear() {
    if (!initialised_) return;
    for (PooledList<Engine::GameObject>& list : lists_)
        list.DestroyAll();
}

bool PoolMultiple::ReadyToGive() {
    Init();
    if (initialised_) return true;
    PoolSupport::LogNotInitialised(name);
    return false;
}

// r in [1, total]; the first template whose running weight sum reaches r. A total of 0 or less has no
// range to draw from, so it takes template 0 without drawing, as does an r that no running sum reaches.
int PoolMultiple::PickWeighted() {
    const size_t count = std::min(lists_.size(), multiPoolPrefabsList.size());
    if (count == 0) {
        Engine::Debug::LogErrorf("[Pool] Pool '{0}' has no templates to pick from.", name);
        return kWeightedPick;
    }
    // Summed in 64 bits so that large weights do not overflow an int.
    int64_t total = 0;
    for (size_t i = 0; i < count; ++i)
        total += multiPoolPrefabsList[i].Weight;
    if (total <= 0) return 0;
    // Capped one below the int maximum because the draw's upper bound is exclusive and drawTop + 1
    // must still fit.
    const int drawTop = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max() - 1));
    const int r = randomRange_ ? randomRange_(1, drawTop + 1)
                               : Engine::PlatformServices::Random().Range(1, drawTop + 1);
    int64_t runningSum = 0;
    // Weights 1, 3, 2 give running sums 1, 4, 6: r = 1 picks template 0, 2 to 4 pick 1, 5 and 6
    // pick 2. A weight of 0 leaves the sum unchanged, so it is never the first to reach r.
    for (size_t i = 0; i < count; ++i) {
        runningSum += multiPoolPrefabsList[i].Weight;
        if (runningSum >= r) return static_cast<int>(i);
    }
    return 0;
}

// lists_ takes its length from multiPoolPrefabsList once, in Init; both are checked because Create
// indexes both.
bool PoolMultiple::IsListIndex(int index) const {
    return index >= 0 && static_cast<size_t>(index) < lists_.size() &&
           static_cast<size_t>(index) < multiPoolPrefabsList.size();
}

// The index must already have passed IsListIndex. Copies are numbered by their own list's count,
// so two templates can each have a copy number 0.
Engine::GameObject* PoolMultiple::Create(int index, bool active) {
    PooledList<Engine::GameObject>& list = lists_[static_cast<size_t>(index)];
    Engine::GameObject* copy =
        PoolSupport::CreateCopy(multiPoolPrefabsList[static_cast<size_t>(index)].Prefab,
                                PoolSupport::LiveContainer(objectsContainer), name, list.Count(), active);
    if (copy != nullptr) list.Add(copy);
    return copy;
}

}  // namespace Virelo
