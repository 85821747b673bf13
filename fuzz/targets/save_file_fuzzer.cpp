// The save file as the game reads it at start: the bytes decoded into the record, its last exit time read
// as a local date, then every container's JSON turned into each kind of save object the game keeps. A record
// that decodes must also survive the game's own save: encoded again it decodes to the same containers, or the
// next start would lose them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "account/shop/redeem_unlock_save.h"
#include "framework/audio/audio_save.h"
#include "framework/currency/currency.h"
#include "framework/haptics/haptic_save.h"
#include "framework/save/save_file_codec.h"
#include "framework/save/saved_data_container.h"
#include "framework/save/simple_bool_save.h"
#include "framework/save/simple_float_save.h"
#include "framework/save/simple_int_save.h"
#include "framework/save/simple_long_save.h"
#include "framework/upgrades/upgrade_savable_object.h"
#include "gameplay/finish/bonus_stage_save.h"
#include "gameplay/progress/level_number_save.h"
#include "monetization/ads/ad_save.h"
#include "support/fuzz_process.h"

namespace {

template <typename... Types>
void RestoreAs(const Virelo::SavedDataContainer& loaded) {
    (Virelo::SavedDataContainer(loaded.hash(), loaded.json()).Restore<Types>(), ...);
}

void RequireSameContainers(const Virelo::GlobalSave& written, const Virelo::GlobalSave& read) {
    const auto& before = written.containers();
    const auto& after = read.containers();
    if (before.size() != after.size()) std::abort();
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].hash() != after[i].hash() || before[i].json() != after[i].json()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Virelo::SaveFileDecodeResult decoded = Virelo::SaveFileCodec::Decode(Fuzz::Bytes(data, size));
    if (decoded.save == nullptr) return 0;
    Virelo::GlobalSave& save = *decoded.save;
    save.Init(0.0f);
    // The game reads the last exit time back as a local date (any tick count, 0 and the far ends too).
    static_cast<void>(save.lastExitTime.ToLocal());
    for (const Virelo::SavedDataContainer& container : save.containers()) {
        RestoreAs<Virelo::LevelNumberSave, Virelo::BonusStageSave, Virelo::Currency::Save, Virelo::AudioSave,
                  Virelo::HapticSave, Virelo::Upgrades::UpgradeSavableObject, Virelo::AdSave,
                  Virelo::RedeemUnlockSave, Virelo::SimpleBoolSave, Virelo::SimpleIntSave,
                  Virelo::SimpleLongSave, Virelo::SimpleFloatSave>(container);
    }

    save.Flush(false);
    const std::string again = Virelo::SaveFileCodec::Encode(save);
    const Virelo::SaveFileDecodeResult reread = Virelo::SaveFileCodec::Decode(again);
    if (reread.save == nullptr) std::abort();
    RequireSameContainers(save, *reread.save);
    return 0;
}
