// What a currency drops and sounds like in play: the template of its pickup, the sound of picking it up,
// and whether its counter is always shown. At run time it owns the pool its pickups come from.
#pragma once

#include <memory>
#include <string>

#include "engine/content/content_reader.h"
#include "framework/currency/currency_type.h"
#include "framework/pool/pool.h"

namespace Virelo {

class CurrencyData {
public:
    bool displayAlways = false;
    std::string dropPrefab;   // a template name
    std::string pickUpSound;  // an audio clip name

    // Creates the pool of dropPrefab named after the currency ("Money Drop"); a missing template is
    // logged by the pool, which then gives no pickups.
    void Init(CurrencyType type);

    const std::string& DropPoolName() const { return dropPoolName_; }
    // Null before Init.
    Pool* DropPool() const { return dropPool_.get(); }

    static CurrencyData FromContent(const Engine::ContentReader& record);

private:
    std::string dropPoolName_;
    std::unique_ptr<Pool> dropPool_;
};

}  // namespace Virelo
