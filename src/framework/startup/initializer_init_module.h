// The Initializer's own start-up module: manual control of the loading screen, and the system-message
// panel, copied from its template under the start-up object so it lives as long as that object.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/content_reader.h"
#include "framework/init_modules/init_module.h"

namespace Virelo {

class InitializerInitModule : public InitModule {
public:
    // The panel's component, looked up by its declared class name on the template.
    static constexpr std::string_view kSystemMessageClass = "Virelo.SystemMessage";

    bool manualControlMode = false;
    std::string systemMessagesPrefab;  // a template name; empty: not linked

    std::string ModuleName() const override { return "Initializer Settings"; }
    void Init() override;

    static std::unique_ptr<InitModule> FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
