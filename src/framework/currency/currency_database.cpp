/*
 * Builds the currency list from a content document and checks that it is complete. Load reads the
 * document and hands it to FromContent, which adds the records in their order and then looks for
 * an entry of each listed CurrencyType.
 */
#include "framework/currency/currency_database.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/content_library.h"

namespace Virelo {

std::shared_ptr<CurrencyDatabase> CurrencyDatabase::FromContent(const Engine::ContentReader& document) {
    auto database = std::make_shared<CurrencyDatabase>();
    const Engine::ContentReader list = document.Child("currencies");
    for (const Engine::ContentReader record : list)
        database->currencies.push_back(Currency::FromContent(record));
    for (const CurrencyType type : EnumValues<CurrencyType>::values) {
        const bool present =
            std::any_of(database->currencies.begin(), database->currencies.end(),
                        [type](const Currency& currency) { return currency.currencyType == type; });
        // Only absence is tested here; a type entered twice passes and is logged later by
        // CurrencyController::Init.
        if (!present) list.Fail(fmt::format("has no entry of currencyType \"{}\"", CurrencyTypeName(type)));
    }
    return database;
}

std::shared_ptr<CurrencyDatabase> CurrencyDatabase::Load(std::string_view relativePath) {
    return FromContent(Engine::ContentLibrary::Read(relativePath));
}

}  // namespace Virelo
