// The list of start-up modules, in the order they are set up. Empty slots (null records) are kept and
// skipped. Authored in assets/init_settings.json as {"modules": [{"type": "...", ...}, null, ...]}.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"
#include "framework/init_modules/init_module.h"

namespace Virelo {

class ProjectInitSettings {
public:
    std::vector<std::unique_ptr<InitModule>> modules;

    // Init of every module present, in list order.
    void InitModules();

    // The first module that is a T, or null.
    template <typename T>
    T* GetModule() const {
        for (const auto& module : modules) {
            if (auto* found = dynamic_cast<T*>(module.get())) return found;
        }
        return nullptr;
    }

    // Throws a ContentError naming the file and path of a bad record.
    static std::shared_ptr<ProjectInitSettings> FromContent(const Engine::ContentReader& document);
    static std::shared_ptr<ProjectInitSettings> Load(std::string_view relativePath = "init_settings.json");
};

}  // namespace Virelo
