// Sizes follow the content: road pieces start at their position and run their length along z (50 or 25,
// 5.4 or 8.1 wide), as flat ground strips so that nothing standing on them is painted over; gates span
// half the road; finishes span all of it.
#include "app/level_templates.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/figure_renderer.h"
#include "app/finish_parts.h"
#include "app/gate_parts.h"
#include "app/obstacle_parts.h"
#include "app/squad_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/render/material.h"
#include "engine/render/shape_renderer.h"

namespace Virelo {
namespace {

using Engine::Color;
using Engine::ShapeKind;

// One coloured shape of a template. The offset is the shape's centre relative to the template's
// root and the size is its full extent: a gate box 2.4 high sits at y 1.2 and so stands on the
// ground, and a road 50 long at z 25 runs from 0 to 50.
struct Part {
    ShapeKind kind;
    glm::vec3 offset;
    glm::vec3 size;
    Color colour;
};

// Decides which helpers Register calls for a template. Plain gets its shapes and nothing more.
// Finish also covers the environment and bonus stage templates, with the name passed on to tell
// them apart.
enum class Role { Finish, Plain, Humanoid, GunCharacter, Gun, Obstacle, Enemy, Pickable };

// The name is a view, not a copy, and it is kept for as long as the template stays registered. It
// has to point at text that outlives the registration, as the literals in Looks do; a name put
// together at run time would need an owning string here.
struct Look {
    std::string_view name;
    Role role;
    std::vector<Part> parts;
    std::optional<FigureLook> figure = std::nullopt;  // people: a posed figure in place of shapes
};

constexpr Color kRoad{0.32f, 0.34f, 0.40f, 1.0f};
constexpr Color kWideRoad{0.28f, 0.30f, 0.36f, 1.0f};
// The three gate colours have an alpha of 0.6, where the roads have 1. The character and stat
// boosters reuse the green and the blue.
constexpr Color kGreen{0.20f, 0.80f, 0.35f, 0.6f};
constexpr Color kBlue{0.25f, 0.55f, 0.95f, 0.6f};
constexpr Color kGold{0.95f, 0.78f, 0.20f, 0.6f};
// The squad wears blues and greens, the enemies reds, with dark helmets in place of faces. A figure's arm
// span is 0.7 of its height x build / 1.6, so the builds keep the widths the capsules had.
constexpr Color kSquadLegs{0.16f, 0.20f, 0.30f, 1.0f};
constexpr Color kEnemyLegs{0.25f, 0.12f, 0.12f, 1.0f};
constexpr Color kHelmet{0.22f, 0.20f, 0.22f, 1.0f};

// The names are the keys the templates are registered under, so a changed name here is a different
// template. An entry with neither shapes nor a figure, such as the bonus stages, relies wholly on
// its role's helper. By the arm span rule above, the soldier (1.6 high, build 1) spans 0.7, the
// grunt (1.8, build 0.9) about 0.71 and the brute (2.6, build 1.05) about 1.19.
std::vector<Look> Looks() {
    return {
        {"Road Straight", Role::Plain, {{ShapeKind::RoadStrip, {0, 0, 25}, {5.4f, 0, 50}, kRoad}}},
        {"Road Short", Role::Plain, {{ShapeKind::RoadStrip, {0, 0, 12.5f}, {5.4f, 0, 25}, kRoad}}},
        {"Road Wide", Role::Plain, {{ShapeKind::RoadStrip, {0, 0, 25}, {8.1f, 0, 50}, kWideRoad}}},
        {"Environment Trees",
         Role::Finish,
         {{ShapeKind::Capsule, {-6, 1.5f, 15}, {1.2f, 3, 1.2f}, {0.15f, 0.50f, 0.20f, 1}},
          {ShapeKind::Capsule, {6, 1.5f, 35}, {1.2f, 3, 1.2f}, {0.15f, 0.50f, 0.20f, 1}}}},
        {"Environment Rocks",
         Role::Finish,
         {{ShapeKind::Sphere, {-5.5f, 0.5f, 20}, {1.4f, 1, 1.4f}, {0.50f, 0.48f, 0.45f, 1}},
          {ShapeKind::Sphere, {5.5f, 0.5f, 40}, {1.6f, 1.2f, 1.6f}, {0.50f, 0.48f, 0.45f, 1}}}},
        {"Gate Give", Role::Pickable, {{ShapeKind::Box, {0, 1.2f, 0}, {2.6f, 2.4f, 0.2f}, kGreen}}},
        {"Gate Stat", Role::Pickable, {{ShapeKind::Box, {0, 1.2f, 0}, {2.6f, 2.4f, 0.2f}, kBlue}}},
        {"Gate Money", Role::Pickable, {{ShapeKind::Box, {0, 1.2f, 0}, {2.6f, 2.4f, 0.2f}, kGold}}},
        {"Booster Character",
         Role::Pickable,
         {{ShapeKind::Sphere, {0, 0.5f, 0}, {0.8f, 0.8f, 0.8f}, kGreen}}},
        {"Booster Weapon",
         Role::Pickable,
         {{ShapeKind::Sphere, {0, 0.5f, 0}, {0.8f, 0.8f, 0.8f}, {0.85f, 0.40f, 0.90f, 1}}}},
        {"Booster Stat", Role::Pickable, {{ShapeKind::Sphere, {0, 0.5f, 0}, {0.8f, 0.8f, 0.8f}, kBlue}}},
        {"Obstacle Crate",
         Role::Obstacle,
         {{ShapeKind::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.65f, 0.45f, 0.25f, 1}}}},
        {"Obstacle Barrel",
         Role::Obstacle,
         {{ShapeKind::Capsule, {0, 0.6f, 0}, {0.8f, 1.2f, 0.8f}, {0.80f, 0.25f, 0.20f, 1}}}},
        {"Obstacle Wall",
         Role::Obstacle,
         {{ShapeKind::Box, {0, 1, 0}, {2.6f, 2, 0.6f}, {0.55f, 0.55f, 0.60f, 1}}}},
        {"Enemy Grunt",
         Role::Enemy,
         {},
         FigureLook{1.8f, 0.9f, {0.90f, 0.20f, 0.25f, 1}, kHelmet, kEnemyLegs}},
        {"Enemy Brute",
         Role::Enemy,
         {},
         FigureLook{2.6f, 1.05f, {0.55f, 0.10f, 0.15f, 1}, kHelmet, kEnemyLegs}},
        {"Finish Line", Role::Finish, {{ShapeKind::Box, {0, 0.05f, 0}, {5.6f, 0.1f, 1}, Color::White}}},
        {"Bonus Stage Stripes", Role::Finish, {}},
        {"Bonus Stage Towers", Role::Finish, {}},
        {"Character Soldier",
         Role::Humanoid,
         {},
         FigureLook{1.6f, 1.0f, {0.20f, 0.45f, 0.85f, 1}, FigureLook{}.skin, kSquadLegs}},
        {"Character Ranger",
         Role::Humanoid,
         {},
         FigureLook{1.6f, 1.0f, {0.20f, 0.70f, 0.55f, 1}, FigureLook{}.skin, kSquadLegs}},
        {"Character Drone",
         Role::GunCharacter,
         {{ShapeKind::Sphere, {0, 1.2f, 0}, {0.7f, 0.4f, 0.7f}, {0.70f, 0.70f, 0.80f, 1}}}},
        {"Gun Pistol",
         Role::Gun,
         {{ShapeKind::Box, {0, 0, 0.15f}, {0.1f, 0.1f, 0.3f}, {0.2f, 0.2f, 0.2f, 1}}}},
        {"Gun Rifle",
         Role::Gun,
         {{ShapeKind::Box, {0, 0, 0.3f}, {0.1f, 0.1f, 0.6f}, {0.3f, 0.25f, 0.2f, 1}}}},
        {"Gun Shotgun",
         Role::Gun,
         {{ShapeKind::Box, {0, 0, 0.25f}, {0.16f, 0.12f, 0.5f}, {0.45f, 0.3f, 0.2f, 1}}}},
        {"Gun Blaster",
         Role::Gun,
         {{ShapeKind::Box, {0, 0, 0.2f}, {0.14f, 0.14f, 0.4f}, {0.3f, 0.8f, 0.9f, 1}}}},
    };
}

// Stores a builder that fills in a root object when the template is made. The look is captured by
// value because the list it comes from is a temporary, gone when RegisterLevelTemplates returns; a
// captured reference would dangle.
void Register(const Look& look) {
    // The first registration of a name wins, which is also what makes repeated calls harmless.
    if (Engine::TemplateLibrary::Has(look.name)) return;
    Engine::TemplateLibrary::Register(std::string(look.name), [look](Engine::GameObject* root) {
        if (look.role == Role::Finish) FinishParts::Add(root, look.name);
        if (look.role == Role::Humanoid || look.role == Role::GunCharacter)
            SquadParts::AddCharacterBody(root, look.role == Role::Humanoid);
        if (look.role == Role::Gun) SquadParts::AddGun(root);
        const std::string name(look.name);
        // The figure is optional, so it is tested before it is dereferenced. A person without one
        // would still get the body, and any shapes listed.
        if (look.role == Role::Humanoid && look.figure) SquadParts::AddFigure(root, look.name, *look.figure);
        if (look.role == Role::Enemy && look.figure) {
            // An enemy's figure goes on a child of its own. Its material is made without a colour,
            // unlike those of the shapes below, as the look handed to Build carries the figure's
            // colours.
            auto* figure = Engine::GameObject::Create(name + " Figure", root->transform())
                               ->AddComponent<FigureRenderer>();
            figure->Build(*look.figure);
            figure->SetSharedMaterial(Engine::Material::Create(name));
        }
        for (const Part& part : look.parts) {
            // Shapes of one template share the same object name, so two trees cannot be told apart
            // by name.
            Engine::GameObject* shape = Engine::GameObject::Create(name + " Shape", root->transform());
            shape->transform()->SetLocalPosition(part.offset);
            auto* renderer = shape->AddComponent<Engine::ShapeRenderer>(part.kind, part.size);
            renderer->SetSharedMaterial(Engine::Material::Create(name, part.colour));
        }
        // Runs after the loop, when the drone's sphere is already under the root.
        if (look.role == Role::GunCharacter) SquadParts::AddGunCharacterLook(root);
        // Obstacles and enemies share one helper, and the flag tells it which of the two it has.
        // For an enemy the figure is already in place by now.
        if (look.role == Role::Obstacle || look.role == Role::Enemy)
            ObstacleParts::Add(root, look.role == Role::Enemy);
        if (look.role == Role::Pickable) GateParts::Add(root, look.name);  // gathers the shapes made above
    });
}

}  // namespace

void RegisterLevelTemplates() {
    for (const Look& look : Looks())
        Register(look);
}

}  // namespace Virelo
