// A pager: moves a rectangle by one page difference per step, between page 1 and maxPages. Its Next and
// Previous are for buttons to call.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace Virelo {

class SwipeController : public Engine::Component {
    ENGINE_COMPONENT(SwipeController, "Virelo.SwipeController")
public:
    Engine::Ref<Engine::RectTransform> levelPage;
    int maxPages = 1;
    int currentPage = 1;
    glm::vec3 pageDifference{0.0f};

    void Next();
    void Previous();

    void Start() override;

private:
    void MovePage();

    glm::vec3 position_{0.0f};
};

}  // namespace Virelo
