#include "framework/extensions/core_extensions.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/ui/graphic.h"

namespace Virelo::CoreExtensions {

Engine::Transform& ResetLocal(Engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    return transform;
}

glm::vec2 SetX(glm::vec2 vector, float x) {
    vector.x = x;
    return vector;
}

glm::vec3 SetX(glm::vec3 vector, float x) {
    vector.x = x;
    return vector;
}

glm::vec3 SetY(glm::vec3 vector, float y) {
    vector.y = y;
    return vector;
}

glm::vec3 SetZ(glm::vec3 vector, float z) {
    vector.z = z;
    return vector;
}

glm::vec3 AddY(glm::vec3 vector, float y) {
    vector.y += y;
    return vector;
}

glm::vec3 AddZ(glm::vec3 vector, float z) {
    vector.z += z;
    return vector;
}

glm::vec3 ToVector3(float value) {
    return glm::vec3(value);
}

glm::vec3 RandomPointAround(const glm::vec3& centre, float minRadius, float maxRadius) {
    Engine::IRandom& random = Engine::PlatformServices::Random();
    const float radius = random.Range(minRadius, maxRadius);
    const float angle = static_cast<float>(random.Range(0, 360)) * Engine::Mathf::Deg2Rad;
    return {centre.x + radius * std::cos(angle), centre.y, centre.z + radius * std::sin(angle)};
}

Engine::Color SetAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

Engine::Color SetAlphaByte(Engine::Color color, int alpha) {
    color.a = static_cast<float>(alpha) / 255.0f;
    return color;
}

Engine::Graphic& SetAlpha(Engine::Graphic& graphic, float alpha) {
    graphic.color = SetAlpha(graphic.color, alpha);
    return graphic;
}

}  // namespace Virelo::CoreExtensions
