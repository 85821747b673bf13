// Proportions are of the height: legs to 0.44, the body to 0.78, the head above it to the top; arms as
// long as 0.24 of the height reach forward from the shoulders, and the right hand holds the gun.
#include "app/figure_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"

namespace Virelo {
namespace {

using Engine::ShapeKind;

constexpr float kHip = 0.44f;
constexpr float kShoulder = 0.78f;
constexpr float kHead = 1.0f - kShoulder;
constexpr float kArmLength = 0.24f;
// The arms reach forward from below the shoulder line, so a squad figure (1.6 high) holds its gun at the
// height its body shoots from (1.0): held higher, the shots pass over the low crates.
constexpr float kArmDrop = 0.155f;

constexpr glm::vec3 kAxisX{1.0f, 0.0f, 0.0f};

size_t Index(FigureRenderer::Part part) {
    return static_cast<size_t>(part);
}

Engine::Color Times(const Engine::Color& a, const Engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void FigureRenderer::Build(const FigureLook& look) {
    look_ = look;
    const float h = look.height;
    const float w = look.build * h / 1.6f;  // widths follow the height, so a tall figure is not thin
    hipY_ = kHip * h;
    shoulderY_ = kShoulder * h;
    depth_ = 0.28f * w;
    const float bodyWidth = 0.46f * w;
    const float legX = 0.11f * w;
    const float armX = bodyWidth / 2.0f + 0.06f * w;
    const float armY = shoulderY_ - kArmDrop * h;
    const float armLength = kArmLength * h;
    const float limb = 0.12f * w;
    shapes_[Index(Part::Body)] = {ShapeKind::Box,
                                  {bodyWidth, shoulderY_ - hipY_, depth_},
                                  {0.0f, (hipY_ + shoulderY_) / 2.0f, 0.0f},
                                  look.cloth};
    shapes_[Index(Part::Head)] = {
        ShapeKind::Sphere, glm::vec3(kHead * h), {0.0f, shoulderY_ + kHead * h / 2.0f, 0.0f}, look.skin};
    for (const float side : {-1.0f, 1.0f}) {
        const Part leg = side < 0.0f ? Part::LeftLeg : Part::RightLeg;
        const Part arm = side < 0.0f ? Part::LeftArm : Part::RightArm;
        shapes_[Index(leg)] = {
            ShapeKind::Box, {0.17f * w, hipY_, 0.2f * w}, {side * legX, hipY_ / 2.0f, 0.0f}, look.legs};
        shapes_[Index(arm)] = {ShapeKind::Box,
                               {limb, limb, armLength},
                               {side * armX, armY, armLength / 2.0f - 0.02f},
                               look.cloth};
    }
    hand_ = {armX, armY, armLength - 0.02f};
}

glm::vec3 FigureRenderer::BoundsCentre() const {
    return {0.0f, look_.height / 2.0f, 0.0f};
}

glm::vec3 FigureRenderer::BoundsSize() const {
    const Shape& arm = shapes_[Index(Part::RightArm)];
    const float span = 2.0f * (arm.rest.x + arm.size.x / 2.0f);
    return {span, look_.height, span};
}

// Tipped backwards about the heels, lifted a little as it goes so the round head lying on the road does
// not sink into it.
glm::mat4 FigureRenderer::FallMatrix() const {
    if (pose_.fall == 0.0f) return glm::mat4(1.0f);
    const glm::vec3 heel{0.0f, 0.0f, -depth_ / 2.0f};
    const float lift = pose_.fall * kFallLift * look_.height;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), heel + glm::vec3(0.0f, lift, 0.0f));
    m = glm::rotate(m, -pose_.fall * kFallAngle, kAxisX);
    return glm::translate(m, -heel);
}

glm::mat4 FigureRenderer::ArmMatrix() const {
    const glm::vec3 shoulder{0.0f, shoulderY_ - kArmDrop * look_.height, 0.0f};
    glm::mat4 m = glm::translate(glm::mat4(1.0f), shoulder + glm::vec3(0.0f, pose_.bob, -pose_.recoil));
    m = glm::rotate(m, -pose_.recoil * kRecoilLift, kAxisX);
    return glm::translate(m, -shoulder);
}

glm::mat4 FigureRenderer::PartMatrix(size_t part, const glm::mat4& fall, const glm::mat4& arms) const {
    const Shape& shape = shapes_[part];
    const glm::mat4 atRest = glm::translate(glm::mat4(1.0f), shape.rest);
    switch (static_cast<Part>(part)) {
        case Part::LeftLeg:
        case Part::RightLeg: {
            const float swing = static_cast<Part>(part) == Part::LeftLeg ? pose_.legSwing : -pose_.legSwing;
            const glm::vec3 hip{shape.rest.x, hipY_, 0.0f};
            glm::mat4 m = glm::translate(glm::mat4(1.0f), hip);
            m = glm::rotate(m, -swing, kAxisX);  // a negative turn about x sends the foot forward
            return fall * glm::translate(m, shape.rest - hip);
        }
        case Part::LeftArm:
        case Part::RightArm:
            return fall * arms * atRest;
        case Part::Body:
        case Part::Head:
            break;
    }
    return fall * glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, pose_.bob, 0.0f)) * atRest;
}

void FigureRenderer::GripPose(glm::vec3& position, glm::quat& rotation) const {
    const glm::mat4 m = FallMatrix() * ArmMatrix();
    position = glm::vec3(m * glm::vec4(hand_, 1.0f));
    rotation = glm::quat_cast(glm::mat3(m));
}

void FigureRenderer::Emit(Engine::RenderFrame& frame) {
    const glm::mat4 world = transform()->localToWorldMatrix();
    const glm::mat4 fall = FallMatrix();
    const glm::mat4 arms = ArmMatrix();
    const Engine::Color tint = MaterialColor();
    const Engine::Color emission = MaterialEmission();
    for (size_t i = 0; i < kPartCount; ++i) {
        const Shape& shape = shapes_[i];
        frame.shapes.push_back(Engine::ShapeDraw{shape.kind, world * PartMatrix(i, fall, arms), shape.size,
                                                 Times(shape.colour, tint), emission});
    }
}

}  // namespace Virelo
