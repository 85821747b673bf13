// A reference to a scene, kept as text so it survives without the scene asset: before the record is
// written, name follows the referenced scene, and a record without a scene is cleared.
#pragma once

#include <optional>
#include <string>

namespace Virelo {

class SceneObject {
public:
    const std::string& Path() const { return path; }
    void OnBeforeSerialize();

    // The referenced scene's name, when one is set (only an editor sets it).
    std::optional<std::string> scene;
    std::string path;
    std::string name;
};

}  // namespace Virelo
