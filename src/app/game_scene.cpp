#include "app/game_scene.h"

#include <vector>

#include "account/flow/account_links.h"
#include "app/game_page_layouts.h"
#include "app/stand_in_level_controller.h"
#include "app/ui_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_reader.h"
#include "engine/content/content_error.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/music_source.h"
#include "framework/floating_text/floating_text_controller.h"
#include "framework/particles/particles_controller.h"
#include "framework/ui/ui_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "gameplay/content/levels_database.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_data.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/progress/currency_hooks_installer.h"
#include "gameplay/upgrades/upgrades_loader.h"
#include "screens/pages/screens_game_pages.h"

namespace Virelo {
namespace {

using Engine::GameObject;

constexpr std::string_view kGameDataPath = "game_data.json";
constexpr std::string_view kMusicClip = "music_loop";

// The stand-in plays the database's levels by their rewards. A bad database leaves it with no level, so
// no run opens, and says why.
std::vector<int> LevelRewards() {
    std::vector<int> rewards;
    try {
        const std::shared_ptr<LevelsDatabase> database = LevelsDatabase::Load();
        for (const std::shared_ptr<LevelData>& level : database->levels) {
            rewards.push_back(level->RewardAmount());
        }
    } catch (const Engine::ContentError& error) {
        Engine::Debug::LogErrorf("[Game] The levels cannot be read: {}", error.what());
    }
    return rewards;
}

void BuildCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->transform()->SetPosition({0.0f, 9.0f, -9.0f});
    object->transform()->SetEulerAngles({32.0f, 0.0f, 0.0f});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->fieldOfView = 50.0f;
}

GameObject* Shape(const char* name, GameObject* parent, glm::vec3 position, glm::vec3 size,
                  Engine::Color colour) {
    GameObject* object = GameObject::Create(name, parent->transform());
    object->transform()->SetLocalPosition(position);
    auto* renderer = object->AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::Box, size);
    renderer->SetSharedMaterial(Engine::Material::Create(name, colour));
    return object;
}

// The stand-in level: a road to the horizon with a finish gate across it.
void BuildRoad(StandInLevelController& levels) {
    GameObject* road = GameObject::Create("Road");
    Shape("Road Surface", road, {0.0f, 0.0f, 30.0f}, {7.0f, 0.2f, 80.0f}, {0.32f, 0.34f, 0.40f, 1.0f});
    levels.finish = Shape("Finish", road, {0.0f, 0.6f, 22.0f}, {7.4f, 1.0f, 0.6f}, Engine::Color::White);
    levels.road = road;
}

MusicSource* BuildMusic() {
    GameObject* object = GameObject::Create("Music");
    auto* source = object->AddComponent<Engine::AudioSource>();
    const Engine::AudioClipResult clip =
        Engine::WavReader::Load(AudioClips::DefaultSoundsFolder() / (std::string(kMusicClip) + ".wav"));
    if (clip) {
        source->SetClip(clip.clip);
    } else {
        Engine::Debug::LogErrorf("[Game] The music cannot be loaded: {}", clip.error);
    }
    return object->AddComponent<MusicSource>();
}

UIController* BuildRootCanvas(GameController& controller) {
    GameObject* root = UiParts::Rect("Root Canvas", nullptr)->gameObject();
    static_cast<Engine::RectTransform*>(root->transform())->Stretch();
    root->AddComponent<Engine::Canvas>();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->scaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* ui = root->AddComponent<UIController>();
    GamePageLayouts::BuildMainMenu(root);
    GamePageLayouts::BuildGame(root);
    GamePageLayouts::BuildComplete(root);
    GamePageLayouts::BuildGameOver(root);
    GamePageLayouts::BuildPauseMenu(root);
    GamePageLayouts::BuildResetPopup(root, controller);
    return ui;
}

}  // namespace

void BuildGameScene() {
    GamePages::Install(std::make_shared<ScreensGamePages>());
    AccountLinks::Install();
    CurrencyHooksInstaller::Install();

    BuildCamera();
    // Before the controller, which starts the music as it wakes: the source must be live by then.
    MusicSource* music = BuildMusic();
    GameObject* object = GameObject::Create("Game Controller");
    auto* upgrades = object->AddComponent<UpgradesController>();
    upgrades->upgradesDatabase = UpgradesLoader::LoadAndInit();
    object->AddComponent<ParticlesController>();
    object->AddComponent<FloatingTextController>();
    auto* levels = object->AddComponent<StandInLevelController>();
    levels->levelRewards = LevelRewards();
    auto* controller = object->AddComponent<GameController>();
    controller->data = GameData::Load(kGameDataPath);
    controller->musicSource = music;
    BuildRoad(*levels);
    controller->uiController = BuildRootCanvas(*controller);
}

}  // namespace Virelo
