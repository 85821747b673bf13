// What a currency drops and sounds like in play: the template of its pickup, the sound of picking it up,
// and whether its counter is always shown. At run time it names the pool its pickups come from.
#pragma once

#include <string>

#include "engine/content/content_reader.h"
#include "framework/currency/currency_type.h"

namespace Virelo {

class CurrencyData {
public:
    bool displayAlways = false;
    std::string dropPrefab;   // a template name
    std::string pickUpSound;  // an audio clip name

    // Names the drop pool after the currency ("Money Drop"). This is where the pool of dropPrefab is
    // created once object pools exist; until then the name is all there is.
    void Init(CurrencyType type);

    const std::string& DropPoolName() const { return dropPoolName_; }

    static CurrencyData FromContent(const Engine::ContentReader& record);

private:
    std::string dropPoolName_;
};

}  // namespace Virelo
