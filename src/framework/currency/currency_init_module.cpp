/*
 * Loads the database while the module's record is being read, keeps it on the module, and passes
 * it to the controller only when Init runs.
 */
#include "framework/currency/currency_init_module.h"

#include "framework/currency/currency_controller.h"

namespace Virelo {

void CurrencyInitModule::Init() {
    CurrencyController::Init(currenciesDatabase);
}

std::unique_ptr<InitModule> CurrencyInitModule::FromContent(const Engine::ContentReader& record) {
    auto module = std::make_unique<CurrencyInitModule>();
    module->currenciesDatabase = CurrencyDatabase::Load(record.Get<std::string>("currenciesDatabase"));
    return module;
}

}  // namespace Virelo
