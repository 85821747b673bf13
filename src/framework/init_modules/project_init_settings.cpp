/*
 * Turns a document's "modules" list into owned module objects, then runs their Init in the same
 * order. An exception from one module's Init leaves the later ones without theirs.
 */
#include "framework/init_modules/project_init_settings.h"

#include "engine/content/content_library.h"
#include "framework/init_modules/init_module_registry.h"

namespace Virelo {

void ProjectInitSettings::InitModules() {
    for (const auto& module : modules) {
        if (module != nullptr) module->Init();
    }
}

std::shared_ptr<ProjectInitSettings> ProjectInitSettings::FromContent(const Engine::ContentReader& document) {
    auto settings = std::make_shared<ProjectInitSettings>();
    for (const Engine::ContentReader record : document.Child("modules")) {
        // A null record still takes a slot: [A, null, B] gives three entries, with B at index 2.
        settings->modules.push_back(record.Json().is_null() ? nullptr : InitModuleRegistry::Make(record));
    }
    return settings;
}

std::shared_ptr<ProjectInitSettings> ProjectInitSettings::Load(std::string_view relativePath) {
    return FromContent(Engine::ContentLibrary::Read(relativePath));
}

}  // namespace Virelo
