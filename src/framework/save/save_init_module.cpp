/*
 * Builds the start-up module from its content record; Init then passes the autosave delay and the
 * clean-start flag to SaveController, while webGLPrefix is only stored.
 */
#include "framework/save/save_init_module.h"

#include "framework/save/save_controller.h"

namespace Virelo {

void SaveInitModule::Init() {
    SaveController::Init(autoSaveDelay, cleanSaveStart, -1.0f);
}

std::unique_ptr<InitModule> SaveInitModule::FromContent(const Engine::ContentReader& record) {
    auto module = std::make_unique<SaveInitModule>();
    module->autoSaveDelay = record.GetOr("autoSaveDelay", 0.0f);
    if (module->autoSaveDelay < 0.0f) record.Child("autoSaveDelay").Fail("must be 0 or more");
    module->cleanSaveStart = record.GetOr("cleanSaveStart", false);
    module->webGLPrefix = record.GetOr("webGLPrefix", "gameName");
    return module;
}

}  // namespace Virelo
