// The progress sync's answers as the game reads them: the load's answer, the save's answer and the body
// of a refused save, with the upgrade levels and values they carry read as the upgrades read them.
#include <cstdint>

#include "account/log_safe/log_safe.h"
#include "account/progress/progress_records.h"
#include "account/session/json_fields.h"
#include "account/upgrades/upgrade_records.h"
#include "support/fuzz_process.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SetUpGameProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body = Fuzz::Bytes(data, size);
    (void)Virelo::LogSafe::Body(body);
    if (const auto load = Virelo::LoadGameDataResponse::Parse(body); load && load->data) {
        if (Virelo::JsonFields::HasKey(body, "upgradeLevels"))
            (void)Virelo::UpgradeLevels::Read(load->data->upgradeLevels);
        if (Virelo::JsonFields::HasKey(body, "upgradeValues"))
            (void)Virelo::UpgradeValues::Read(load->data->upgradeValues);
        (void)Virelo::LogSafe::Text(load->message);
    }
    if (const auto saved = Virelo::ShooterProgressResponse::Parse(body); saved && saved->data) {
        (void)Virelo::UpgradeLevels::Read(saved->data->upgradeLevels);
        (void)Virelo::UpgradeValues::Read(saved->data->upgradeValues);
    }
    (void)Virelo::SaveRefusal::Parse(body);
    return 0;
}
