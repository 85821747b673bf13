// How a gun of one id sits in a holder: local offset, Euler angles and scale.
#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Virelo {

class WeaponPlacementData {
public:
    std::string weaponId;
    glm::vec3 localOffset{0.0f};
    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localScale{1.0f};

    explicit WeaponPlacementData(std::string id) : weaponId(std::move(id)) {}
    WeaponPlacementData(std::string id, const Engine::Transform& weapon);

    void Capture(const Engine::Transform& weapon);
    void Apply(Engine::Transform& weapon) const;
    // Any vector off by a squared distance of 1e-10 or more.
    bool Differs(const Engine::Transform& weapon) const;
    WeaponPlacementData Clone() const { return *this; }
};

}  // namespace Virelo
