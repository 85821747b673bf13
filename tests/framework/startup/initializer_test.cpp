// The Initializer sets every module up inside its own creation, before the rest of its scene wakes; only
// the first one counts; the module list is authored content; the screen and Initializer modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/platform/fake_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/loading/game_loading.h"
#include "framework/save/save_init_module.h"
#include "framework/startup/framework_modules.h"
#include "framework/startup/initializer.h"
#include "framework/startup/initializer_init_module.h"
#include "framework/startup/screen_settings.h"
#include "framework/startup/shipped_module_types.h"
#include "framework/startup/tween_init_module.h"
#include "framework/tween/tween.h"
#include "framework/ui/ui_utils.h"
#include "support/recorder.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Engine::GameObject;
using EngineTest::Journal;
using Virelo::Initializer;
using Virelo::InitModule;
using Virelo::ProjectInitSettings;

// Writes its name and ".Init" to a journal that scene components also write to, so module set-up
// and waking can be compared in one sequence. The journal is borrowed and must outlive the module.
class JournalModule : public InitModule {
public:
    JournalModule(Journal* journal, std::string name) : log_(journal), name_(std::move(name)) {}
    std::string ModuleName() const override { return name_; }
    void Init() override { log_->push_back(name_ + ".Init"); }

private:
    Journal* log_;
    std::string name_;
};

// Stands in for the message panel: the Initializer module recognises it by its declared class name.
class FakeSystemMessage : public Engine::Component {
    ENGINE_COMPONENT(FakeSystemMessage, "Virelo.SystemMessage")
};

// Outlives each test's world, whose teardown still writes to it.
Journal journal_;

class InitializerTest : public EngineTest::WorldTest {
protected:
    // The journal is shared by all tests in this file, so entries from an earlier one must go
    // first.
    void SetUp() override { journal_.clear(); }

    // Builds settings with one journal module per name. An empty name becomes a null slot, as an
    // unfilled entry in the authored list would.
    std::shared_ptr<ProjectInitSettings> Settings(std::vector<std::string> names) {
        auto settings = std::make_shared<ProjectInitSettings>();
        for (const std::string& name : names)
            settings->modules.push_back(name.empty() ? nullptr
                                                     : std::make_unique<JournalModule>(&journal_, name));
        return settings;
    }

    // A first scene as the game has it: a component made before the Initializer, then the Initializer.
    void LoadScenes(std::shared_ptr<ProjectInitSettings> settings) {
        // The scene is built by a callback when it loads. The callback holds its own reference to
        // the settings, so they stay alive until then.
        tw().world().SetBuildList({{"Startup",
                                    [settings](const Engine::Scene&) {
                                        // This object is made before the Initializer on purpose:
                                        // if waking simply followed creation order, its entry
                                        // would come first in the journal.
                                        GameObject::Create("Other")->AddComponent<EngineTest::Recorder>(
                                            &journal_, "Other");
                                        GameObject* root = GameObject::Create("Initializer");
                                        root->AddComponent<Initializer>()->initSettings = settings;
                                    }},
                                   {"Game", [](const Engine::Scene&) {}}});
        // Loads the start-up scene at once. The empty Game scene is there for the Initializer to
        // move on to.
        tw().world().LoadSceneNow(0);
    }
};

TEST_F(InitializerTest, RunsEveryModuleInListOrderBeforeTheRestOfTheSceneWakes) {
    LoadScenes(Settings({"First", "", "Second"}));
    // Stops the test here if entries are missing, because the indexing below would otherwise run
    // past the end.
    ASSERT_GE(journal_.size(), 3u);
    EXPECT_EQ(journal_[0], "First.Init");
    EXPECT_EQ(journal_[1], "Second.Init") << "an empty slot is skipped";
    EXPECT_EQ(journal_[2], "Other.Awake");
    GameObject* object = Initializer::InitializerObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "Initializer");
    EXPECT_TRUE(object->keptAcrossLoads());
    EXPECT_EQ(Initializer::InitializerTransform(), object->transform());
    ASSERT_NE(Initializer::InitSettings(), nullptr);
    // The empty slot was skipped when running but is still counted in the list.
    EXPECT_EQ(Initializer::InitSettings()->modules.size(), 3u);
}

TEST_F(InitializerTest, ItsStartLoadsTheGameSceneThroughTheRunner) {
    auto settings = std::make_shared<ProjectInitSettings>();
    // Only the tween module is listed, which shows that the scene change needs no other module.
    settings->modules.push_back(std::make_unique<Virelo::TweenInitModule>());
    LoadScenes(settings);
    // The load is spread over frames, so the world is stepped through enough time for it to
    // finish.
    StepSeconds(2.5);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Game");
    // The start-up object survived the scene change and carries the runner that its module added.
    EXPECT_NE(Initializer::InitializerObject()->GetComponent<Virelo::Tween>(), nullptr);
}

TEST_F(InitializerTest, ASecondInitializerGivesWay) {
    LoadScenes(Settings({"First"}));
    GameObject* first = Initializer::InitializerObject();
    ProjectInitSettings* settings = Initializer::InitSettings();
    // Forgets the first Initializer's run, so only what the second one causes would appear.
    journal_.clear();

    GameObject* second = GameObject::Create("Second Initializer");
    second->AddComponent<Initializer>()->initSettings = Settings({"Again"});
    // Gives the second Initializer its chance to wake. The first one's object and settings must
    // still be the published ones afterwards.
    Step();
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "Again.Init"), 0) << "its modules are not run";
    EXPECT_EQ(Initializer::InitializerObject(), first);
    EXPECT_EQ(Initializer::InitSettings(), settings);
    EXPECT_FALSE(second->keptAcrossLoads());
}

TEST_F(InitializerTest, TheModuleListIsReadFromContentAndRejectsUnknownTypes) {
    // Module types are looked up by the name in the "type" field, so they have to be registered
    // before the content is read.
    Virelo::FrameworkModules::Register();
    const nlohmann::json good = nlohmann::json::parse(R"({"modules": [
        {"type": "ScreenSettings", "setFrameRateAutomatically": true, "defaultFrameRate": "Rate90"},
        null,
        {"type": "InitializerInitModule", "manualControlMode": true},
        {"type": "TweenInitModule"},
        {"type": "SaveInitModule", "autoSaveDelay": 12.5, "cleanSaveStart": true}]})");
    const auto settings = ProjectInitSettings::FromContent(Engine::ContentReader(good, "init_settings.json"));
    // A null entry keeps its place, so five entries give five slots and the second is empty.
    ASSERT_EQ(settings->modules.size(), 5u);
    EXPECT_EQ(settings->modules[1], nullptr);
    // Finds a module by its class and not by position, so the order of the list does not matter
    // here.
    auto* screen = settings->GetModule<Virelo::ScreenSettings>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->setFrameRateAutomatically);
    EXPECT_EQ(screen->defaultFrameRate, Virelo::ScreenSettings::AllowedFrameRates::Rate90);
    EXPECT_EQ(screen->ModuleName(), "Screen Settings");
    ASSERT_NE(settings->GetModule<Virelo::InitializerInitModule>(), nullptr);
    EXPECT_TRUE(settings->GetModule<Virelo::InitializerInitModule>()->manualControlMode);
    const auto* save = settings->GetModule<Virelo::SaveInitModule>();
    ASSERT_NE(save, nullptr);
    EXPECT_FLOAT_EQ(save->autoSaveDelay, 12.5f);
    EXPECT_TRUE(save->cleanSaveStart);
    EXPECT_EQ(save->ModuleName(), "Save Controller");

    // A rejected document and the path its error has to mention. If where is empty, only the file
    // name is looked for.
    struct Bad {
        const char* json;
        const char* where;
    };
    // The cases are an unknown type, an unknown enum name, an entry without a type, a negative
    // delay and a missing module list. The path points at the field where there is one, as in
    // /modules/0/defaultFrameRate for "Rate45", and otherwise at the entry.
    const Bad bad[] = {
        {R"({"modules": [{"type": "Nonsense"}]})", "/modules/0/type"},
        {R"({"modules": [{"type": "ScreenSettings", "defaultFrameRate": "Rate45"}]})",
         "/modules/0/defaultFrameRate"},
        {R"({"modules": [{"manualControlMode": true}]})", "/modules/0"},
        {R"({"modules": [{"type": "SaveInitModule", "autoSaveDelay": -1}]})", "/modules/0/autoSaveDelay"},
        {R"({"mods": []})", ""},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.json);
        const nlohmann::json document = nlohmann::json::parse(b.json);
        try {
            ProjectInitSettings::FromContent(Engine::ContentReader(document, "init_settings.json"));
            // Reached only if the document was accepted, since a rejection throws past it.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("init_settings.json"), std::string::npos) << e.what();
            if (*b.where != '\0')
                EXPECT_NE(std::string(e.what()).find(b.where), std::string::npos) << e.what();
        }
    }
}

TEST_F(InitializerTest, TheAuthoredModuleListLoads) {
    // The authored list may name any shipped module, so all those types are registered before it
    // is loaded.
    FrameworkTest::RegisterShippedModuleTypes();
    const auto settings = ProjectInitSettings::Load();
    // These checks read the real content, so removing one of the three modules from it fails here.
    EXPECT_NE(settings->GetModule<Virelo::TweenInitModule>(), nullptr) << "loading needs the runner";
    EXPECT_NE(settings->GetModule<Virelo::InitializerInitModule>(), nullptr);
    EXPECT_NE(settings->GetModule<Virelo::SaveInitModule>(), nullptr);
}

TEST_F(InitializerTest, TheInitializerModuleCopiesTheMessagePanelUnderTheStartUpObject) {
    // No modules are needed, but the scene is: the copy is placed under the start-up object, which
    // exists only once an Initializer has run.
    LoadScenes(Settings({}));
    Engine::TemplateLibrary::Register("Panel Without", [](GameObject*) {});
    Engine::TemplateLibrary::Register("Messages",
                                      [](GameObject* root) { root->AddComponent<FakeSystemMessage>(); });
    // One module is run three times: with no template named, with one lacking the component, and
    // with a proper one. A missing name is only a warning, while a template without the component
    // is an error.
    Virelo::InitializerInitModule module;

    module.Init();
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Warning,
                       "The System Message prefab isn't linked. This may affect the user experience while "
                       "playing your game."));
    module.systemMessagesPrefab = "Panel Without";
    module.Init();
    EXPECT_TRUE(log().Contains(
        Engine::LogLevel::Error,
        "The Linked System Message prefab doesn't have the SystemMessage component attached to "
        "it."));
    module.systemMessagesPrefab = "Messages";
    module.Init();
    // The copy is looked up below the start-up object by the template's name, so this checks both
    // its parent and its name.
    Engine::Transform* copy = Initializer::InitializerTransform()->Find("Messages");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->gameObject()->GetComponent<FakeSystemMessage>(), nullptr);
}

TEST_F(InitializerTest, ScreenSettingsSetTheSleepTimeOutAndTheFrameRate) {
    Virelo::ScreenSettings settings;
    settings.sleepTimeout = 30;
    settings.defaultFrameRate = Virelo::ScreenSettings::AllowedFrameRates::Rate30;
    // 120000/1001 is about 119.88 Hz. The first Init ignores it because the automatic mode is off,
    // and the second rounds it to 120.
    tw().platform().screen->SetRefreshRate({120000, 1001});
    settings.Init();
    EXPECT_EQ(tw().platform().screen->SleepTimeout(), 30);
    EXPECT_EQ(tw().platform().screen->TargetFrameRate(), 30) << "not automatic: the default";
    settings.setFrameRateAutomatically = true;
    settings.Init();
    EXPECT_EQ(tw().platform().screen->TargetFrameRate(), 120);

    // A refresh rate as a fraction, with the whole frame rate expected from it.
    struct Rate {
        unsigned numerator;
        unsigned denominator;
        int expected;
    };
    // A zero on either side gives the default of 30 set above. Exact halves show the rounding:
    // 119/2 is 59.5 and gives 60, 121/2 is 60.5 and also gives 60, and 123/2 is 61.5 and gives 62.
    // The last entry does not fit an int and is held at the largest one.
    const Rate rates[] = {
        {60, 1, 60},  {60000, 1001, 60}, {120000, 1001, 120}, {60, 0, 30},   {0, 1, 30},
        {119, 2, 60}, {121, 2, 60},      {123, 2, 62},        {144, 1, 144}, {4294967295u, 1, 2147483647}};
    for (const Rate& r : rates) {
        EXPECT_EQ(settings.FrameRateFor(r.numerator, r.denominator), r.expected)
            << r.numerator << "/" << r.denominator << " (halves go to the even neighbour)";
    }
}

TEST_F(InitializerTest, WideScreensMatchTheScalerToTheHeight) {
    struct Screen {
        int width;
        int height;
        float match;
    };
    // The limit is the ratio 1080/1920, or 0.5625, which itself still counts as narrow. One more
    // pixel, 1081/1920 or about 0.563, is already wide, while the taller 1080x2400 at 0.45 is not.
    const Screen screens[] = {
        {1080, 1920, 0.0f}, {1080, 2400, 0.0f}, {1200, 1920, 1.0f}, {1920, 1080, 1.0f}, {1081, 1920, 1.0f}};
    auto* scaler = GameObject::Create("Canvas")->AddComponent<Engine::CanvasScaler>();
    auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // The size is set before both calls, since each judges the current screen.
        tw().platform().screen->SetSize(s.width, s.height);
        Virelo::UIUtils::ApplyScalerMatch(*scaler);
        // Exact comparison works because the match is either 0 or 1, never a value in between.
        EXPECT_EQ(scaler->matchWidthOrHeight, s.match);
        // The camera check must agree with the scaler, or layout and view would treat the same
        // screen differently.
        EXPECT_EQ(Virelo::UIUtils::IsWideScreen(*camera), s.match == 1.0f);
    }
}

}  // namespace
}  // namespace FrameworkTest
