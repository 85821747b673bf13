/*
 * Maps a name to a builder, a root maker and, once asked for, one prototype. Prototype and
 * Instantiate run the same builder: the first on an inactive object that it keeps for later
 * questions, the second on a new object inside a creation batch. Copies are built afresh and not
 * cloned from the prototype, so the builder runs again for each copy.
 */
#include "engine/core/template_library.h"

#include <map>

#include "engine/core/creation_batch.h"
#include "engine/core/ref.h"
#include "engine/log/debug.h"

namespace Engine {
namespace {

struct Template {
    TemplateBuilder builder;
    TemplateRootMaker makeRoot = nullptr;
    Ref<GameObject> prototype;
};

std::map<std::string, Template, std::less<>>& Templates() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

}  // namespace

bool TemplateLibrary::RegisterWithRoot(std::string name, TemplateBuilder builder,
                                       TemplateRootMaker makeRoot) {
    auto& templates = Templates();
    if (templates.find(name) != templates.end()) {
        Debug::LogErrorf("[Templates] A template named \"{}\" is already registered", name);
        return false;
    }
    templates.emplace(std::move(name), Template{std::move(builder), makeRoot, {}});
    return true;
}

bool TemplateLibrary::Has(std::string_view name) {
    return Templates().find(name) != Templates().end();
}

void TemplateLibrary::Clear() {
    Templates().clear();
}

GameObject* TemplateLibrary::Prototype(std::string_view name) {
    auto found = Templates().find(name);
    if (found == Templates().end()) return nullptr;
    Template& entry = found->second;
    // Once the Ref no longer yields an object, a new prototype is built and stored in its place.
    if (GameObject* existing = entry.prototype.Get()) return existing;
    // Inactive before anything is added, so none of its components ever wakes.
    GameObject* prototype = entry.makeRoot(std::string(name), nullptr);
    prototype->SetActive(false);
    prototype->SetHidden(true);
    // Without this the next scene change would tear the prototype down with the outgoing roots.
    GameObject::DontDestroyOnLoad(prototype);
    entry.builder(prototype);
    entry.prototype = prototype;
    return prototype;
}

GameObject* TemplateLibrary::Instantiate(std::string_view name, Transform* parent) {
    auto found = Templates().find(name);
    if (found == Templates().end()) {
        Debug::LogErrorf("[Templates] No template named \"{}\"", name);
        return nullptr;
    }
    // Held until the return, so components wake after the builder has finished; inside an outer
    // batch they wait for that one to end.
    CreationBatch batch;
    GameObject* copy = found->second.makeRoot(std::string(name), parent);
    found->second.builder(copy);
    return copy;
}

}  // namespace Engine
