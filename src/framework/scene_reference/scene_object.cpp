#include "framework/scene_reference/scene_object.h"

namespace Virelo {

void SceneObject::OnBeforeSerialize() {
    if (scene.has_value()) {
        name = *scene;
        return;
    }
    name.clear();
    path.clear();
}

}  // namespace Virelo
