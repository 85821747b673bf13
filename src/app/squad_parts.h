// The squad's scene parts: character bodies and guns added to the content templates, the bullet
// template, and the player object with its slots and its target detector.
#pragma once

namespace Engine {
class GameObject;
}

#include <string_view>

namespace Virelo {

class PlayerBehavior;
struct FigureLook;

class SquadParts {
public:
    static constexpr const char* kBulletTemplate = "Squad Bullet";
    static constexpr int kSlotCount = 12;
    // The top of a character's figure above its feet: the health bar stands over it.
    static constexpr float kCharacterHeight = 1.6f;

    // Health, a trigger body, a gun holder and the character component, on a character template's root.
    static void AddCharacterBody(Engine::GameObject* root, bool humanoid);
    // A humanoid's look, once its body is made: the figure in a "Model" child that carries its animator,
    // its graphics (the hit flash on the figure's own material copy) and its poser, the gun holder moved
    // into the figure's hands, and a blob shadow under it.
    static void AddFigure(Engine::GameObject* root, std::string_view name, const FigureLook& look);
    // A gun character's animator and shadow, once its body and shapes are made.
    static void AddGunCharacterLook(Engine::GameObject* root);
    // The gun component with its shoot point, on a gun template's root.
    static void AddGun(Engine::GameObject* root);
    static void RegisterBullet();
    // The player object, with its drop hooks installed; the level controller finds it as the squad instance.
    static PlayerBehavior* BuildSquad();
};

}  // namespace Virelo
