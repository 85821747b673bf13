// A bounded least-recently-used map from a whole TextRequest to its layout. Layouts are shared, so a hit
// costs one hash of the request and no copy. Capacity 0 turns caching off.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

#include "engine/text/text_layout.h"
#include "engine/text/text_request.h"

namespace Engine {

class TextMeasureCache {
public:
    static constexpr size_t DefaultCapacity = 1024;

    explicit TextMeasureCache(size_t capacity = DefaultCapacity) : capacity_(capacity) {}

    // nullptr on a miss; a hit becomes the most recently used entry.
    TextLayoutPtr Find(const TextRequest& request);
    void Insert(const TextRequest& request, TextLayoutPtr layout);

    void SetCapacity(size_t capacity);
    size_t Capacity() const { return capacity_; }
    size_t Size() const { return entries_.size(); }
    void Clear();

private:
    struct Entry {
        TextLayoutPtr layout;
        std::list<const TextRequest*>::iterator position;
    };

    void EvictBeyond(size_t capacity);

    size_t capacity_;
    std::unordered_map<TextRequest, Entry, TextRequestHash> entries_;
    // Most recently used first; points at the keys of entries_, which never move.
    std::list<const TextRequest*> order_;
};

}  // namespace Engine
