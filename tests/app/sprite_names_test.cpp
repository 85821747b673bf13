// Every picture the game names is a file the picture generator writes: a sprite field of the authored
// content, and every image and sprite renderer of what the templates and page layouts build, on every
// level of the play order. A name without a file shows the missing-texture checker on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game_start_test.h"
#include "gameplay/level_control/level_controller.h"

namespace Virelo {
namespace {

namespace fs = std::filesystem;

// Sprite name -> one place that names it.
using SpriteUses = std::map<std::string, std::string>;

// The key is taken by value because it is lowered in place. Only the ending counts, so "coinIcon"
// and "Sprite" match while "spriteName" does not.
bool IsSpriteField(std::string key) {
    // std::tolower is undefined for a negative char, hence the step through unsigned char for
    // bytes outside ASCII.
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key.ends_with("sprite") || key.ends_with("image") || key.ends_with("icon");
}

void CollectFromJson(const nlohmann::json& node, const std::string& where, SpriteUses& uses) {
    if (node.is_array()) {
        for (const nlohmann::json& item : node)
            CollectFromJson(item, where, uses);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        // emplace keeps the first place recorded for a name, so a picture named in ten files is
        // reported once, with one of them.
        if (IsSpriteField(key) && value.is_string() && !value.get<std::string>().empty())
            uses.emplace(value.get<std::string>(), where + " " + key);
        // The value is searched whether or not its key matched, so an object stored under a key
        // such as "icon" still has its own fields read. A plain string ends the recursion at the
        // object check.
        CollectFromJson(value, where, uses);
    }
}

SpriteUses ContentSprites() {
    SpriteUses uses;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(KESTRUN_ASSETS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        // parse throws on malformed JSON, so a broken content file fails the test instead of being
        // passed over.
        CollectFromJson(nlohmann::json::parse(file), entry.path().filename().string(), uses);
    }
    return uses;
}

void CollectFromObject(const Engine::GameObject& object, SpriteUses& uses) {
    for (const Engine::Image* image : object.GetComponents<Engine::Image>()) {
        if (!image->sprite.empty()) uses.emplace(image->sprite, "image on " + object.name());
    }
    for (const Engine::SpriteRenderer* renderer : object.GetComponents<Engine::SpriteRenderer>()) {
        if (!renderer->sprite.empty()) uses.emplace(renderer->sprite, "sprite renderer on " + object.name());
    }
    for (const Engine::Transform* child : object.transform()->children())
        CollectFromObject(*child->gameObject(), uses);
}

// Gives one line per name without a file, in name order, and an empty string when every file
// exists. Comparing the result with "" therefore prints the whole list on failure, not just the
// first miss.
std::string Missing(const SpriteUses& uses) {
    std::string missing;
    for (const auto& [sprite, where] : uses) {
        // Names carry no extension: "icon_coin" is looked up as icon_coin.png in the sprites
        // directory.
        if (!fs::exists(fs::path(KESTRUN_SPRITES_DIR) / (sprite + ".png")))
            missing += sprite + " (" + where + ")\n";
    }
    return missing;
}

class SpriteNamesTest : public GameStartTest {};

TEST_F(SpriteNamesTest, EverySpriteTheContentNamesIsAGeneratedPicture) {
    const SpriteUses uses = ContentSprites();
    // An empty map would make Missing return "" and the test pass without checking a thing, so one
    // known name must have been collected first.
    ASSERT_TRUE(uses.contains("icon_coin")) << "the currencies' icons are among the fields read";
    EXPECT_EQ(Missing(uses), "");
}

TEST_F(SpriteNamesTest, EverySpriteTheBuiltScenesShowIsAGeneratedPicture) {
    StartTheGame();
    // A fatal assertion inside a helper returns only from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    StepSeconds(3.0);
    LevelController* levels = LevelController::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_GT(levels->LevelCount(), 0);
    // One map gathers every level, so the files are checked once, after the last level has been
    // walked.
    SpriteUses uses;
    for (int level = 0; level < levels->LevelCount(); ++level) {
        // A level that fails to load ends the test, since walking on would leave its pictures
        // unchecked.
        ASSERT_EQ(levels->LoadLevel(level), LevelLoadResult::Loaded) << level;
        Step();
        for (const Engine::GameObject* root : tw().world().Roots())
            CollectFromObject(*root, uses);
    }
    ASSERT_TRUE(uses.contains("button_rounded")) << "the pages were walked";
    EXPECT_EQ(Missing(uses), "");
}

}  // namespace
}  // namespace Virelo
