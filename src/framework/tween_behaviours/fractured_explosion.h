// Swaps a solid object for its fractured twin and blows the pieces apart: each piece leaves its parent,
// is pushed away from the blast point by `force` and, after `scaleDelay`, shrinks to nothing over
// `scaleDuration`; an optional callback runs once the pieces have shrunk. Restore puts every piece back as
// it was recorded by Init, stops the shrinking and shows the solid object again. Exploding twice without a
// Restore (or a new Init) in between does nothing.
//
// Pieces, parents and bodies are held by weak references: a piece that is gone is skipped, and a piece
// without a rigid body is moved and scaled but not pushed.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "framework/easing/ease.h"
#include "framework/tween/tween_case.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class FracturedExplosion final : public Engine::Component {
    ENGINE_COMPONENT(FracturedExplosion, "Virelo.FracturedExplosion")
public:
    // One piece, as it was when recorded.
    class FractureData {
    public:
        explicit FractureData(Engine::Transform* piece);

        void Explode(glm::vec3 point, float force, float scaleDuration, float scaleDelay,
                     Ease::Type scaleEasing);
        void Restore();

        Engine::Transform* piece() const { return piece_.Get(); }
        const TweenCaseHandle& scaleCase() const { return scaleCase_; }

    private:
        Engine::Ref<Engine::Transform> piece_;
        Engine::Ref<Engine::Transform> parent_;
        Engine::Ref<Engine::Rigidbody> rigidbody_;
        glm::vec3 localPosition_{0.0f};
        glm::vec3 localEulerAngles_{0.0f};
        TweenCaseHandle scaleCase_;  // kept so a Restore mid-shrink can stop it
    };

    Engine::Ref<Engine::GameObject> solidObject;
    Engine::Ref<Engine::GameObject> fracturedObject;  // its children are the pieces
    float force = 500.0f;
    float scaleDuration = 0.3f;
    float scaleDelay = 0.3f;
    Ease::Type scaleEasing = Ease::Type::QuadOut;

    void Init();
    // From the fractured object's position.
    void Explode(SimpleCallback callback = nullptr);
    void Explode(glm::vec3 point, SimpleCallback callback = nullptr);
    void Restore();

    bool exploded() const { return exploded_; }
    const std::vector<FractureData>& pieces() const { return pieces_; }

private:
    void ShowWhole();

    std::vector<FractureData> pieces_;
    TweenCaseHandle delayedCall_;
    bool exploded_ = false;
};

}  // namespace Virelo
