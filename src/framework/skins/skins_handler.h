// The skin databases a skin controller serves, in authored order.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "framework/skins/abstract_skin_database.h"

namespace Virelo {

class SkinsHandler {
public:
    std::vector<std::shared_ptr<AbstractSkinDatabase>> skinProviders;

    int Count() const { return static_cast<int>(skinProviders.size()); }
    // None outside [0, Count).
    AbstractSkinDatabase* GetDatabase(int index) const;
    // The first database whose exact class is `type` (a derived class does not count); else none.
    AbstractSkinDatabase* GetDatabase(std::type_index type) const;
    bool HasDatabase(std::type_index type) const { return GetDatabase(type) != nullptr; }
    // The same object.
    bool HasDatabase(const AbstractSkinDatabase* database) const;
};

}  // namespace Virelo
