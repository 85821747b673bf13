/*
 * Keeps both lists through one pair of templates, relying on the slot stored in each entry, where
 * -1 means unlisted.
 */
#include "engine/render/render_world.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Engine {
template <typename T>
void RenderWorld::AddTo(std::vector<T*>& list, T* item) {
    // A second Add must not list an item twice, since one Remove would then leave a stale pointer.
    if (item->registryIndex_ >= 0) return;
    item->registryIndex_ = static_cast<int>(list.size());
    list.push_back(item);
}

template <typename T>
void RenderWorld::RemoveFrom(std::vector<T*>& list, T* item) {
    const int index = item->registryIndex_;
    if (index < 0 || index >= static_cast<int>(list.size()) || list[index] != item) return;
    list[index] = list.back();
    list[index]->registryIndex_ = index;
    list.pop_back();
    // Comes last because, when the item is the final entry, the swap has just rewritten its old
    // slot.
    item->registryIndex_ = -1;
}

RenderWorld& RenderWorld::Instance() {
    static RenderWorld instance;
    return instance;
}

void RenderWorld::Add(Renderer* renderer) {
    AddTo(renderers_, renderer);
}
void RenderWorld::Remove(Renderer* renderer) {
    RemoveFrom(renderers_, renderer);
}
void RenderWorld::Add(Camera* camera) {
    AddTo(cameras_, camera);
}
void RenderWorld::Remove(Camera* camera) {
    RemoveFrom(cameras_, camera);
}

}  // namespace Engine
