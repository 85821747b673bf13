// Start-up module of the tween runner: puts the runner on the Initializer's object.
#pragma once

#include <memory>

#include "engine/content/content_reader.h"
#include "framework/startup/init_module.h"

namespace Virelo {

class TweenInitModule : public InitModule {
public:
    std::string ModuleName() const override { return "Tween"; }
    void Init() override;

    static std::unique_ptr<InitModule> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
