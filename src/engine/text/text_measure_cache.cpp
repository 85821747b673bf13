// Classic LRU: a hash map for lookup plus a recency list of key pointers; touching an entry splices its
// list node to the front in O(1), eviction pops from the back.
#include "engine/text/text_measure_cache.h"

#include <utility>

namespace Engine {

TextLayoutPtr TextMeasureCache::Find(const TextRequest& request) {
    const auto found = entries_.find(request);
    if (found == entries_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second.position);
    return found->second.layout;
}

void TextMeasureCache::Insert(const TextRequest& request, TextLayoutPtr layout) {
    if (capacity_ == 0) return;
    const auto [it, inserted] = entries_.try_emplace(request);
    it->second.layout = std::move(layout);
    if (inserted) {
        order_.push_front(&it->first);
        it->second.position = order_.begin();
    } else {
        order_.splice(order_.begin(), order_, it->second.position);
    }
    EvictBeyond(capacity_);
}

void TextMeasureCache::SetCapacity(size_t capacity) {
    capacity_ = capacity;
    EvictBeyond(capacity_);
}

void TextMeasureCache::Clear() {
    entries_.clear();
    order_.clear();
}

void TextMeasureCache::EvictBeyond(size_t capacity) {
    while (entries_.size() > capacity) {
        // Erase by iterator: the key to look up lives inside the node being erased.
        const auto oldest = entries_.find(*order_.back());
        order_.pop_back();
        entries_.erase(oldest);
    }
}

}  // namespace Engine
