// A sprite (by name, from the render layer's texture cache) or, without a sprite, a plain colour. A filled
// image shows only fillAmount of itself, cut horizontally (from the left) or vertically (from the bottom),
// with the texture cut to match, as progress bars want; or radially, the share of a full turn swept
// clockwise from the top around the rect's centre, as countdown rings want (drawn as up to one quad per
// quarter of the rect).
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace Engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
    ENGINE_COMPONENT(Image, "Engine.Image")
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1, used when type is Filled

    void Populate(UiDrawList& list, const UiDrawContext& context) override;

private:
    void PopulateRadial(UiDrawList& list, const UiDrawContext& context, float amount);
};

}  // namespace Engine
