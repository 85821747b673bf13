/*
 * Binds seven type names to the factories that build their modules from content, then gives the
 * save controller a way to show its notices. Only factories are handed over here, so no module is
 * built or set up by this call.
 */
#include "framework/startup/framework_modules.h"

#include "framework/audio/audio_init_module.h"
#include "framework/currency/currency_init_module.h"
#include "framework/haptics/haptic_init_module.h"
#include "framework/init_modules/init_module_registry.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_init_module.h"
#include "framework/startup/initializer_init_module.h"
#include "framework/startup/screen_settings.h"
#include "framework/startup/tween_init_module.h"
#include "framework/system_message/system_message.h"

namespace Virelo {

void FrameworkModules::Register() {
    InitModuleRegistry::Register("AudioInitModule", AudioInitModule::FromContent);
    InitModuleRegistry::Register("CurrencyInitModule", CurrencyInitModule::FromContent);
    InitModuleRegistry::Register("HapticInitModule", HapticInitModule::FromContent);
    InitModuleRegistry::Register("InitializerInitModule", InitializerInitModule::FromContent);
    InitModuleRegistry::Register("SaveInitModule", SaveInitModule::FromContent);
    InitModuleRegistry::Register("ScreenSettings", ScreenSettings::FromContent);
    InitModuleRegistry::Register("TweenInitModule", TweenInitModule::FromContent);
    // Before the overlay has started there is nowhere to show a notice: the save keeps it until then.
    SaveController::SetNoticeShower([](const std::string& notice, float seconds) {
        // The result tells the save whether its notice was taken. Without this test ShowMessage
        // would merely log the text and an error, and the notice would still be reported as
        // delivered.
        if (SystemMessage::Instance() == nullptr) return false;
        SystemMessage::ShowMessage(notice, seconds);
        return true;
    });
}

}  // namespace Virelo
