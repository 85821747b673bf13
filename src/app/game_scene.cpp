#include "app/game_scene.h"

#include "account/flow/account_links.h"
#include "account/network/network_manager.h"
#include "app/game_page_layouts.h"
#include "app/gate_parts.h"
#include "app/level_auto_start.h"
#include "app/level_templates.h"
#include "app/login_panel_layout.h"
#include "app/obstacle_parts.h"
#include "app/run_debug_keys.h"
#include "app/squad_parts.h"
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
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/gameplay_camera_seams.h"
#include "gameplay/camera/ground_under_camera.h"
#include "gameplay/camera/virtual_camera.h"
#include "gameplay/content/camera_data.h"
#include "gameplay/content/dropable_item_settings.h"
#include "gameplay/content/movement_mode_database.h"
#include "gameplay/drops/drop.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_data.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/flow/game_scene_seams.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/run_guard/currency_hooks_installer.h"
#include "gameplay/upgrades/upgrades_loader.h"
#include "screens/pages/screens_game_pages.h"

namespace Virelo {
namespace {

using Engine::GameObject;

constexpr std::string_view kGameDataPath = "game_data.json";
constexpr std::string_view kMusicClip = "music_loop";
constexpr Engine::Color kGroundColour{0.33f, 0.47f, 0.30f, 1.0f};

// Authored content read at the scene's build, or null (with a message naming what) when it cannot be read.
template <typename Loader>
auto LoadOrNull(std::string_view what, Loader load) -> decltype(load()) {
    try {
        return load();
    } catch (const Engine::ContentError& error) {
        Engine::Debug::LogErrorf("[Game] The {} cannot be read: {}", what, error.what());
        return nullptr;
    }
}

// The drop settings fill the controller's drop slots; unreadable settings leave drops off, with a message.
void InstallDrops() {
    const std::shared_ptr<DropableItemSettings> settings =
        LoadOrNull("drop settings", [] { return DropableItemSettings::Load(); });
    if (settings == nullptr) return;
    GameSceneSeams::Installed().dropInit = [settings] { Drop::Init(*settings); };
    GameSceneSeams::Installed().dropUnload = [] { Drop::Unload(); };
}

// The engine camera with the controller, and the gameplay virtual camera it copies once the level gives it
// the squad. Until then the camera keeps the pose it is built with, looking down the road from the spawn.
Engine::Camera* BuildCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->transform()->SetPosition({0.0f, 9.0f, -9.0f});
    object->transform()->SetEulerAngles({32.0f, 0.0f, 0.0f});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->fieldOfView = 50.0f;
    auto* controller = object->AddComponent<CameraController>();
    auto* gameplay = GameObject::Create("Gameplay Camera")->AddComponent<VirtualCamera>();
    gameplay->cameraType = CameraType::Gameplay;
    const CameraData preset;
    gameplay->followOffset = preset.followOffset;
    gameplay->followRotation = preset.rotation;
    gameplay->fov = preset.fov;
    controller->virtualCameras.emplace_back(gameplay);
    GameplayCameraSeams::Install(*controller);
    return camera;
}

// The land the road runs through: a flat strip under the camera, as far as it sees every way, so no view
// shows the background below the horizon, whatever the road does under the squad.
void BuildGround(const Engine::Camera& camera) {
    const float reach = camera.farClipPlane;
    GameObject* object = GameObject::Create("Ground");
    auto* ground = object->AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::RoadStrip,
                                                               glm::vec3{2.0f * reach, 0.0f, 2.0f * reach});
    ground->SetSharedMaterial(Engine::Material::Create("Ground", kGroundColour));
    object->AddComponent<GroundUnderCamera>();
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

UIController* BuildRootCanvas(GameController& controller, bool debugKeysHint) {
    GameObject* root = UiParts::Rect("Root Canvas", nullptr)->gameObject();
    static_cast<Engine::RectTransform*>(root->transform())->Stretch();
    root->AddComponent<Engine::Canvas>();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->scaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* ui = root->AddComponent<UIController>();
    GamePageLayouts::BuildMainMenu(root);
    GamePageLayouts::BuildGame(root, debugKeysHint);
    GamePageLayouts::BuildComplete(root);
    GamePageLayouts::BuildGameOver(root);
    GamePageLayouts::BuildPauseMenu(root);
    GamePageLayouts::BuildSettings(root);
    GamePageLayouts::BuildStore(root);
    GamePageLayouts::BuildResetPopup(root, controller);
    LoginPanelLayout::Build(root);
    return ui;
}

}  // namespace

void BuildGameScene(const GameWorldOptions& options) {
    GamePages::Install(std::make_shared<ScreensGamePages>());
    AccountLinks::Install();
    // Kept across loads: a scene built again finds the one already made.
    NetworkManager::GetOrCreate();
    CurrencyHooksInstaller::Install();

    BuildGround(*BuildCamera());
    // Before the controller, which starts the music as it wakes: the source must be live by then.
    MusicSource* music = BuildMusic();
    GameObject* object = GameObject::Create("Game Controller");
    auto* upgrades = object->AddComponent<UpgradesController>();
    upgrades->upgradesDatabase = UpgradesLoader::LoadAndInit();
    auto* particles = object->AddComponent<ParticlesController>();
    auto* texts = object->AddComponent<FloatingTextController>();
    ObstacleParts::AddEffects(*particles, *texts);
    GateParts::AddEffects(*particles);
    RegisterLevelTemplates();
    InstallDrops();
    SquadParts::RegisterBullet();
    SquadParts::BuildSquad();
    // Unreadable levels or movement modes leave the level controller nothing to load, so no run opens.
    object->AddComponent<MovementManager>()->database =
        LoadOrNull("movement modes", [] { return MovementModeDatabase::Load(); });
    object->AddComponent<LevelController>()->database =
        LoadOrNull("levels", [] { return LevelsDatabase::Load(); });
    if (options.debugKeys) object->AddComponent<RunDebugKeys>();
    if (options.playLevel) object->AddComponent<LevelAutoStart>()->levelNumber = *options.playLevel;
    auto* controller = object->AddComponent<GameController>();
    controller->data = GameData::Load(kGameDataPath);
    controller->musicSource = music;
    controller->uiController = BuildRootCanvas(*controller, options.debugKeys);
}

}  // namespace Virelo
