// Start-up module of the save: loads the save file (or starts a clear save) and starts the autosave.
#pragma once

#include <memory>
#include <string>

#include "engine/content/content_reader.h"
#include "framework/init_modules/init_module.h"

namespace Virelo {

class SaveInitModule : public InitModule {
public:
    float autoSaveDelay = 0.0f;  // seconds of game time; 0: no autosave
    bool cleanSaveStart = false;
    std::string webGLPrefix = "gameName";  // kept for the authored data; a browser build would use it

    std::string ModuleName() const override { return "Save Controller"; }
    void Init() override;

    static std::unique_ptr<InitModule> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
