// The authored drop settings, in assets/content/drops.json: the pickups served from a template of their
// own (a drop type with no entry here is served by the currencies' drop pools, for Money), and the
// falling animations by style.
//   {"customDropItems": [{"dropableItemType": "Heal", "prefab": "Heal Pickup"}],
//    "dropAnimations": [{"fallStyle": "Default", "fallAnimationCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
//                        "fallYAnimationCurve": [...], "fallTime": 0.5, "offsetY": 1, "radius": 1.5}]}
// Reading it checks that every falling style has an animation, since a drop of a style without one
// cannot be spawned.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/math/animation_curve.h"
#include "gameplay/content/content_enums.h"

namespace Virelo {

class DropableItemSettings {
public:
    // A pickup kind with a template of its own; the provider built from it pools the template.
    struct CustomDropItem {
        DropableItemType dropableItemType = DropableItemType::Money;
        std::string prefab;  // a template name
    };

    struct DropAnimation {
        DropFallingStyle fallStyle = DropFallingStyle::Default;
        Engine::AnimationCurve fallAnimationCurve;   // the horizontal fall
        Engine::AnimationCurve fallYAnimationCurve;  // the vertical fall
        float fallTime = 0.0f;                       // seconds
        float offsetY = 0.0f;                        // height added at the start
        float radius = 0.0f;                         // distance of the landing spot
    };

    std::vector<CustomDropItem> customDropItems;
    std::vector<DropAnimation> dropAnimations;

    // Throws a ContentError naming the file and path of a bad record or of a missing style.
    static std::shared_ptr<DropableItemSettings> FromContent(const Engine::ContentReader& document);
    static std::shared_ptr<DropableItemSettings> Load(std::string_view relativePath = "content/drops.json");
};

}  // namespace Virelo
