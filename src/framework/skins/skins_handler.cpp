#include "framework/skins/skins_handler.h"

#include <algorithm>
#include <typeinfo>

namespace Virelo {

AbstractSkinDatabase* SkinsHandler::GetDatabase(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return skinProviders[static_cast<size_t>(index)].get();
}

AbstractSkinDatabase* SkinsHandler::GetDatabase(std::type_index type) const {
    for (const std::shared_ptr<AbstractSkinDatabase>& database : skinProviders) {
        if (database == nullptr) continue;
        const AbstractSkinDatabase& entry = *database;
        if (std::type_index(typeid(entry)) == type) return database.get();
    }
    return nullptr;
}

bool SkinsHandler::HasDatabase(const AbstractSkinDatabase* database) const {
    if (database == nullptr) return false;
    return std::any_of(skinProviders.begin(), skinProviders.end(),
                       [database](const auto& provider) { return provider.get() == database; });
}

}  // namespace Virelo
