// A handful of values by property name, searched linearly: cheaper than a map for the few names a
// material or a property block carries, and copies stay cheap.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

template <typename T>
class NamedValues {
public:
    void Set(std::string_view name, T value) {
        auto found = Find(name);
        if (found != values_.end()) {
            found->second = value;
            return;
        }
        values_.emplace_back(std::string(name), value);
    }
    // The value, or the fallback when the name is not set.
    T Get(std::string_view name, T fallback) const {
        auto found = Find(name);
        return found == values_.end() ? fallback : found->second;
    }
    bool Has(std::string_view name) const { return Find(name) != values_.end(); }
    bool empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

private:
    auto Find(std::string_view name) {
        return std::find_if(values_.begin(), values_.end(),
                            [&](const auto& entry) { return entry.first == name; });
    }
    auto Find(std::string_view name) const {
        return std::find_if(values_.begin(), values_.end(),
                            [&](const auto& entry) { return entry.first == name; });
    }

    std::vector<std::pair<std::string, T>> values_;
};

}  // namespace Engine
