/*
 * Keeps the pager's position in a field of its own; each step changes that field by one page
 * difference and then writes it to the rectangle.
 */
#include "screens/widgets/swipe_controller.h"

namespace Virelo {

void SwipeController::Start() {
    if (Engine::RectTransform* page = levelPage.Get()) {
        const glm::vec2 anchored = page->anchoredPosition();
        position_ = {anchored.x, anchored.y, 0.0f};
    }
}

// On the last page this returns first, so page number and position stay in step.
void SwipeController::Next() {
    if (currentPage >= maxPages) return;
    ++currentPage;
    position_ += pageDifference;
    MovePage();
}

void SwipeController::Previous() {
    if (currentPage <= 1) return;
    --currentPage;
    position_ -= pageDifference;
    MovePage();
}

void SwipeController::MovePage() {
    if (Engine::RectTransform* page = levelPage.Get()) page->SetAnchoredPosition({position_.x, position_.y});
}

}  // namespace Virelo
