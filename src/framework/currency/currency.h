// One currency: its authored settings (type, default amount, icon, drops, floating cloud), its saved
// amount and its change event. Only CurrencyController writes amounts; this class holds them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/content/content_reader.h"
#include "engine/event/event.h"
#include "framework/currency/currency_data.h"
#include "framework/currency/currency_type.h"
#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class Currency;

// (currency, difference) after every change made through the controller.
using CurrencyCallback = Engine::Event<const Currency&, int>;

class Currency {
public:
    // The saved amount; -1 until the controller gives it the default amount.
    class Save : public ISaveObject {
    public:
        static constexpr std::string_view kSaveTypeName = "Currency.Save";
        static constexpr auto SaveFields() { return std::tuple{Field("amount", &Save::amount)}; }

        int amount = -1;
    };

    // How the floating currency icons of this currency fly; read by the floating cloud only.
    struct FloatingCloudCase {
        bool addToCloud = false;
        float radius = 200.0f;
        std::string specialPrefab;     // a template name; empty: the cloud's own
        std::string appearAudioClip;   // an audio clip name
        std::string collectAudioClip;  // an audio clip name

        static FloatingCloudCase FromContent(const Engine::ContentReader& record);
    };

    CurrencyType currencyType = CurrencyType::Money;
    int defaultAmount = 0;
    std::string icon;  // a sprite name
    CurrencyData data;
    FloatingCloudCase floatingCloud;

    CurrencyType GetCurrencyType() const { return currencyType; }
    int DefaultAmount() const { return defaultAmount; }
    const std::string& Icon() const { return icon; }
    const CurrencyData& Data() const { return data; }
    const FloatingCloudCase& FloatingCloud() const { return floatingCloud; }

    // The saved amount, 0 before the controller has set the save object. The setter writes the save
    // object as it is: no cap, no save request, no event.
    int Amount() const;
    void SetAmount(int amount);
    std::string AmountFormatted() const;

    CurrencyCallback& OnCurrencyChanged() { return onCurrencyChanged_; }

    void Init();
    void SetSave(std::shared_ptr<Save> save) { save_ = std::move(save); }
    const std::shared_ptr<Save>& SaveObject() const { return save_; }

    static Currency FromContent(const Engine::ContentReader& record);

private:
    CurrencyCallback onCurrencyChanged_;
    std::shared_ptr<Save> save_;
};

}  // namespace Virelo
