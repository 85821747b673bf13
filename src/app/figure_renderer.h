// A small low-poly person drawn as one renderer: legs, body, head and two arms held forward to the gun,
// each an engine shape in the figure's own colours, laid out for a height with the feet at the origin,
// facing +z and the top of the head at `height`. Every part takes the renderer's material emission, so a
// hit flash on this figure's own material copy lights all of its parts and no other figure's.
//
// The pose (legs swinging, a recoil of the arms, the fall) is plain numbers set from outside each frame
// (FigurePoser) and turned into part matrices only when the figure is drawn, so a run that draws nothing
// pays nothing for it. GripPose gives where the hands hold the gun in that pose, for the gun's holder.
#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/math/color.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"

namespace Virelo {

struct FigureLook {
    float height = 1.6f;
    float build = 1.0f;                          // widens the body and limbs
    Engine::Color cloth = Engine::Color::White;  // body and arms
    Engine::Color skin{0.96f, 0.80f, 0.65f, 1.0f};
    Engine::Color legs{0.20f, 0.20f, 0.24f, 1.0f};
};

struct FigurePose {
    float legSwing = 0.0f;  // radians; the left leg forward for a positive swing, the right one back
    float bob = 0.0f;       // upward lift of everything above the legs
    float recoil = 0.0f;    // how far the arms (and the gun) are pushed back
    float fall = 0.0f;      // 0 standing, 1 lying on its back
};

class FigureRenderer : public Engine::Renderer {
    ENGINE_COMPONENT(FigureRenderer, "Virelo.FigureRenderer")
public:
    enum class Part : uint8_t { Body, Head, LeftLeg, RightLeg, LeftArm, RightArm };
    static constexpr size_t kPartCount = 6;
    static constexpr float kFallAngle = 1.45f;  // radians; lying on its back, a little off flat
    static constexpr float kFallLift = 0.03f;   // of the height
    static constexpr float kRecoilLift = 2.0f;  // radians of arm lift per unit of recoil

    void Build(const FigureLook& look);
    const FigureLook& look() const { return look_; }
    void SetPose(const FigurePose& pose) { pose_ = pose; }
    const FigurePose& pose() const { return pose_; }

    // The box a standing body of the figure's span fills, in the figure's space: as deep as it is wide,
    // so a trigger sized by it is the size a capsule of that span would have.
    glm::vec3 BoundsCentre() const;
    glm::vec3 BoundsSize() const;
    // Where the right hand holds the gun at rest, in the figure's space.
    const glm::vec3& hand() const { return hand_; }
    // Where the right hand holds the gun, and how it is turned, in the figure's space under the pose.
    void GripPose(glm::vec3& position, glm::quat& rotation) const;

    void Emit(Engine::RenderFrame& frame) override;
    bool ReceivesFrameHooks() const override { return false; }  // posed from outside

private:
    struct Shape {
        Engine::ShapeKind kind = Engine::ShapeKind::Box;
        glm::vec3 size{0.0f};
        glm::vec3 rest{0.0f};  // centre at rest
        Engine::Color colour = Engine::Color::White;
    };
    glm::mat4 FallMatrix() const;
    glm::mat4 ArmMatrix() const;  // the arms' recoil about the shoulders
    glm::mat4 PartMatrix(size_t part, const glm::mat4& fall, const glm::mat4& arms) const;

    FigureLook look_;
    FigurePose pose_;
    std::array<Shape, kPartCount> shapes_{};
    float hipY_ = 0.0f;
    float shoulderY_ = 0.0f;
    float depth_ = 0.0f;  // the body's thickness, which the fallen figure lies on
    glm::vec3 hand_{0.0f};
};

}  // namespace Virelo
