/*
 * Applies manual loading control, then creates the system-message panel from a named template. The
 * template is checked before it is copied, so a wrong link leaves no stray object behind. Init
 * relies on the Initializer having registered its transform.
 */
#include "framework/startup/initializer_init_module.h"

#include <algorithm>

#include "engine/core/template_library.h"
#include "engine/log/debug.h"
#include "framework/loading/game_loading.h"
#include "framework/startup/initializer.h"

namespace Virelo {
namespace {

// Inspects the prototype's components by exact class name without instantiating it. An unknown
// template name also gives false, so Init reports it with the same error as a template that lacks
// the component.
bool CarriesSystemMessage(std::string_view templateName) {
    const Engine::GameObject* prototype = Engine::TemplateLibrary::Prototype(templateName);
    if (prototype == nullptr) return false;
    const auto& components = prototype->components();
    return std::any_of(components.begin(), components.end(), [](const auto& component) {
        return component->FullClassName() == InitializerInitModule::kSystemMessageClass;
    });
}

}  // namespace

void InitializerInitModule::Init() {
    // Comes before the prefab checks, so it takes effect even when one of them returns early.
    if (manualControlMode) GameLoading::EnableManualControl();
    if (systemMessagesPrefab.empty()) {
        Engine::Debug::LogWarning(
            "The System Message prefab isn't linked. This may affect the user experience while playing your "
            "game.");
        return;
    }
    if (!CarriesSystemMessage(systemMessagesPrefab)) {
        Engine::Debug::LogError(
            "The Linked System Message prefab doesn't have the SystemMessage component attached to it.");
        return;
    }
    Engine::TemplateLibrary::Instantiate(systemMessagesPrefab, Initializer::InitializerTransform());
}

std::unique_ptr<InitModule> InitializerInitModule::FromContent(const Engine::ContentReader& record) {
    auto module = std::make_unique<InitializerInitModule>();
    module->manualControlMode = record.GetOr("manualControlMode", false);
    module->systemMessagesPrefab = record.GetOr("systemMessagesPrefab", "");
    return module;
}

}  // namespace Virelo
