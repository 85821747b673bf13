// A component that writes every hook it receives into a shared journal, for tests of call order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace EngineTest {

using Journal = std::vector<std::string>;

// Several recorders can share one journal, and the order of its entries is then the order in which
// the engine called them. The journal is borrowed, not owned: it must outlive the component,
// because OnDisable and OnDestroy write to it as well.
class Recorder : public Engine::Component {
    ENGINE_COMPONENT(Recorder, "EngineTest.Recorder")
public:
    Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnTriggerEnter(Engine::Collider*) override { Note("TriggerEnter"); }
    void OnTriggerExit(Engine::Collider*) override { Note("TriggerExit"); }

    // Entries read label, dot, hook, so a recorder labelled "a" writes "a.Awake". It is public,
    // which lets a test add its own marks between the hooks.
    void Note(const std::string& hook) { journal_->push_back(label_ + "." + hook); }

private:
    Journal* journal_;
    std::string label_;
};

// Records like its base but with an execution order of -999, for checking that order decides who
// is called first among components that would otherwise be equal.
class EarlyRecorder : public Recorder {
    ENGINE_COMPONENT(EarlyRecorder, "EngineTest.EarlyRecorder")
    ENGINE_EXECUTION_ORDER(-999)
public:
    using Recorder::Recorder;
};

}  // namespace EngineTest
