// A dark translucent disc on the ground under its object, the cheap stand-in for a cast shadow. It lies at
// the ground's height whatever the object's own height, turns with the object's heading and scales with
// it (a booster that shrinks as it is taken takes its shadow along), and fades and narrows as the object
// rises, gone at kFadeHeight above the ground. Drawn as a ground disc a little above the road and its
// markings, so the ground layer's order puts it over the road and under everything standing.
#pragma once

#include <glm/vec2.hpp>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace Engine {

class BlobShadow : public Renderer {
    ENGINE_COMPONENT(BlobShadow, "Engine.BlobShadow")
public:
    static constexpr float kLift = 0.02f;  // above road markings (0.01)
    static constexpr float kFadeHeight = 4.0f;
    static constexpr Color kDefaultColor{0.0f, 0.0f, 0.0f, 0.35f};

    BlobShadow() = default;
    explicit BlobShadow(glm::vec2 size) : size(size) {}

    glm::vec2 size{1.0f};  // diameters across the object's x and z
    float groundHeight = 0.0f;
    Color color = kDefaultColor;

    void Emit(RenderFrame& frame) override;
    bool ReceivesFrameHooks() const override { return false; }
};

}  // namespace Engine
