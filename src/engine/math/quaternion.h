// TEMPORARY stand-in until the math module lands.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
namespace Engine {
struct Quaternion {
    static glm::quat Euler(const glm::vec3& d) {
        glm::vec3 r = glm::radians(d);
        return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
               glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    }
    static glm::vec3 EulerAngles(const glm::quat&) { return glm::vec3(0); }
    static glm::quat LookRotation(const glm::vec3& f, const glm::vec3& up) {
        glm::vec3 z = glm::normalize(f);
        glm::vec3 x = glm::normalize(glm::cross(up, z));
        glm::vec3 y = glm::cross(z, x);
        return glm::quat_cast(glm::mat3(x, y, z));
    }
};
}  // namespace Engine
