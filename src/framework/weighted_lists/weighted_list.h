// A weighted random pick. GetRandomItem draws r in [0, total weight] and walks the items in order,
// returning the first whose running weight sum reaches r; so an item of weight 0 is only picked when r is
// exactly the sum before it. An empty list logs an error and gives T's default; all weights 0 warns and
// gives the first item; negative weights may leave r unreached, which also gives the first item.
#pragma once

#include <utility>
#include <vector>

#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"

namespace Virelo {

template <typename T>
class WeightedItem {
public:
    WeightedItem() = default;
    WeightedItem(float weight, T item) : weight_(weight), item_(std::move(item)) {}

    float Weight() const { return weight_; }
    const T& Item() const { return item_; }

private:
    float weight_ = 1.0f;
    T item_{};
};

template <typename T>
class WeightedList {
public:
    WeightedList() = default;
    // Takes over the given items.
    explicit WeightedList(std::vector<WeightedItem<T>> items) : items_(std::move(items)) {}

    const std::vector<WeightedItem<T>>& Items() const { return items_; }
    std::vector<WeightedItem<T>>& Items() { return items_; }
    void Add(WeightedItem<T> item) { items_.push_back(std::move(item)); }

    // Sum of the weights in list order; 0 for an empty list.
    float TotalWeight() const {
        float total = 0.0f;
        for (const WeightedItem<T>& item : items_)
            total += item.Weight();
        return total;
    }

    T GetRandomItem() const {
        if (items_.empty()) {
            Engine::Debug::LogError("Weighted list can't be empty");
            return T{};
        }
        const float total = TotalWeight();
        if (total == 0.0f) {
            Engine::Debug::LogWarning("All weights are 0. Returning element with index 0.");
            return items_.front().Item();
        }
        const float r = Engine::PlatformServices::Random().Range(0.0f, total);
        float runningSum = 0.0f;
        for (const WeightedItem<T>& item : items_) {
            runningSum += item.Weight();
            if (r <= runningSum) return item.Item();
        }
        return items_.front().Item();
    }

private:
    std::vector<WeightedItem<T>> items_;
};

}  // namespace Virelo
