// Start-up module of the currencies: reads the currency database when the module list is read, so a bad
// database stops the start-up with a content error, and hands it to the controller in its turn. It must
// come after the save module, since the amounts are save objects.
//   {"type": "CurrencyInitModule", "currenciesDatabase": "currencies.json"}
#pragma once

#include <memory>
#include <string>

#include "engine/content/content_reader.h"
#include "framework/currency/currency_database.h"
#include "framework/init_modules/init_module.h"

namespace Virelo {

class CurrencyInitModule : public InitModule {
public:
    std::shared_ptr<CurrencyDatabase> currenciesDatabase;

    std::string ModuleName() const override { return "Currencies"; }
    void Init() override;

    static std::unique_ptr<InitModule> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
