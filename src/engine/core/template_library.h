// Named templates of objects, built from code and authored data. A template can be inspected before it is
// copied (code asks whether it carries a component): the first question builds a dormant prototype, an
// inactive hidden object that never wakes. Instantiating runs the template's builder on a fresh object in a
// creation batch, under the given parent with the template's own local transform; copies take the
// template's name. Pools and level building instantiate templates by name. A UI template's root (a canvas,
// an icon) gets a RectTransform (Register<RectTransform>), so its components see a rectangle from the
// start; the library takes the root's transform type as a parameter, so core names no UI type.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/game_object.h"

namespace Engine {

using TemplateBuilder = std::function<void(GameObject* root)>;

// Makes a template's root object under the parent, with the template's kind of transform.
using TemplateRootMaker = GameObject* (*)(std::string name, Transform* parent);

class TemplateLibrary {
public:
    // A second template under a name already taken is refused with an error; the first stays.
    template <typename RootTransform = Transform>
    static bool Register(std::string name, TemplateBuilder builder) {
        return RegisterWithRoot(std::move(name), std::move(builder), &MakeRoot<RootTransform>);
    }
    static bool RegisterWithRoot(std::string name, TemplateBuilder builder, TemplateRootMaker makeRoot);
    static bool Has(std::string_view name);
    static void Clear();

    // The dormant prototype, for inspection only; null for an unknown name.
    static GameObject* Prototype(std::string_view name);
    template <typename T>
    static bool Carries(std::string_view name) {
        GameObject* prototype = Prototype(name);
        return prototype != nullptr && prototype->GetComponent<T>() != nullptr;
    }

    // A live copy under the parent (a root of the active scene when null); null for an unknown name.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);

private:
    template <typename RootTransform>
    static GameObject* MakeRoot(std::string name, Transform* parent) {
        if constexpr (std::is_same_v<RootTransform, Transform>) {
            return GameObject::Create(std::move(name), parent);
        } else {
            return GameObject::CreateWithTransform<RootTransform>(std::move(name), parent);
        }
    }
};

}  // namespace Engine
