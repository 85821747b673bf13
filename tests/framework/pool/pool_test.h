// Fixture for the pools: a test world with two templates ("Bullet" with a Marker component, "Coin" with
// none) and helpers that read what a pool made.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template_library.h"
#include "engine/log/debug.h"
#include "framework/pool/pool_manager.h"
#include "support/test_world.h"

namespace FrameworkTest {

using Engine::GameObject;
using ::testing::ElementsAre;
using Virelo::PoolManager;

// Counts every OnEnable call since construction and nothing here resets it, so a test reads the
// total over the component's life, reuse included.
class Marker : public Engine::Component {
    ENGINE_COMPONENT(Marker, "FrameworkTest.Marker")
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class PoolTest : public EngineTest::WorldTest {
protected:
    // The template library is static state, so it is emptied here as well as in TearDown;
    // otherwise templates from another test could mix with these two. Each builder receives the
    // bare root object and adds what the template needs.
    void SetUp() override {
        Engine::TemplateLibrary::Clear();
        Engine::TemplateLibrary::Register("Bullet",
                                          [](Engine::GameObject* root) { root->AddComponent<Marker>(); });
        Engine::TemplateLibrary::Register("Coin", [](Engine::GameObject*) {});
    }
    void TearDown() override { Engine::TemplateLibrary::Clear(); }

    // Puts "<gone>" in place of an empty reference instead of skipping it, so index i of the
    // result still describes entries[i].
    template <typename T>
    static std::vector<std::string> Names(const std::vector<Engine::Ref<T>>& entries) {
        std::vector<std::string> names;
        names.reserve(entries.size());
        for (const Engine::Ref<T>& entry : entries)
            names.push_back(entry ? PooledObject(entry.Get())->name() : "<gone>");
        return names;
    }
    // An empty reference counts as inactive. Only the object's own flag is read through
    // activeSelf.
    template <typename T>
    static std::vector<bool> Active(const std::vector<Engine::Ref<T>>& entries) {
        std::vector<bool> active;
        active.reserve(entries.size());
        for (const Engine::Ref<T>& entry : entries)
            active.push_back(entry && PooledObject(entry.Get())->activeSelf());
        return active;
    }
    // These overloads let Names and Active take references to objects or to components alike.
    static Engine::GameObject* PooledObject(Engine::GameObject* object) { return object; }
    static Engine::GameObject* PooledObject(Engine::Component* component) { return component->gameObject(); }

    std::vector<std::string> Errors() { return log().Lines(Engine::LogLevel::Error); }
};

}  // namespace FrameworkTest
