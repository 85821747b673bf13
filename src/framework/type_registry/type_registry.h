// Makes objects from authored records by the record's "type" field ({"type": "ScreenSettings", ...}): the
// layers that own the concrete classes register a factory per type name, and readers of content ask for
// the object a record describes. A second registration of a name replaces the first (tests swap in their
// own). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/content/content_reader.h"
#include "engine/log/check.h"

namespace Virelo {

template <typename Product>
class TypeRegistry {
public:
    using Factory = std::function<Product(const Engine::ContentReader& record)>;

    // unknownDetail: the content error at the "type" of a record no factory is registered for.
    explicit TypeRegistry(std::string unknownDetail) : unknownDetail_(std::move(unknownDetail)) {}

    void Register(std::string typeName, Factory factory) {
        ENGINE_ASSERT_MAIN_THREAD();
        factories_[std::move(typeName)] = std::move(factory);
    }

    Product Make(const Engine::ContentReader& record) const {
        const Engine::ContentReader type = record.Child("type");
        const auto found = factories_.find(type.Get<std::string>());
        if (found == factories_.end()) type.Fail(unknownDetail_);
        return found->second(record);
    }

    void Clear() {
        ENGINE_ASSERT_MAIN_THREAD();
        factories_.clear();
    }

private:
    std::string unknownDetail_;
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace Virelo
