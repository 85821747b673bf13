// The scene parts of the road's obstacles and enemies, added to their content templates once the look's
// shapes are made: the behaviour, a trigger on the obstacle layer that characters and the squad's
// detector meet, the model gathered under one visuals transform, and for obstacles a world-space health
// text and a destruction puff; for enemies health, looks, a gun holder and the animation callback; and the
// named effects they play.
#pragma once

namespace Engine {
class GameObject;
}

namespace Virelo {

class FloatingTextController;
class ParticlesController;

class ObstacleParts {
public:
    static constexpr int kLayer = 9;  // the obstacle layer, on which characters meet obstacles and enemies

    // On a look's root once its shapes are made.
    static void Add(Engine::GameObject* root, bool enemy);
    static void AddObstacle(Engine::GameObject* root);
    static void AddEnemy(Engine::GameObject* root);
    // The effects the road's objects ask for by name: the "Hit" spark and the enemies' "Damage" numbers.
    static void AddEffects(ParticlesController& particles, FloatingTextController& texts);
};

}  // namespace Virelo
