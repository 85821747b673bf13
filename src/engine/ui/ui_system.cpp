#include "engine/ui/ui_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_changes.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

struct Entry {
    Graphic* graphic;
    RectTransform* rect;
    float alpha;
    std::optional<UiRect> clip;  // screen pixels, y up
    bool takesPointer;           // a raycaster is on and no group blocks
    int worldMask;               // the innermost mask above it in a world-space canvas, or -1
};

// A mask in a world-space canvas clips to its outline as the camera sees it, so it is projected when
// used rather than during the pass (the camera may change without the scene changing).
struct WorldMask {
    const RectTransform* rect;
    int outer;  // the mask above this one, or -1
};

struct Layer {
    bool worldSpace = false;
    int order = 0;
    size_t root = 0;
    int sequence = 0;
    std::vector<Entry> entries;
};

struct Context {
    size_t layer;
    float alpha;
    std::optional<UiRect> clip;
    bool raycasterOn;
    bool blocks;
    int worldMask;
};

struct State {
    std::vector<Layer> layers;
    size_t layerCount = 0;
    std::vector<size_t> sorted;
    std::vector<Canvas*> roots;
    std::vector<WorldMask> worldMasks;
    size_t root = 0;
    int sequence = 0;
    bool worldSpace = false;
    // What the last pass was made from, to tell whether the next one may be skipped: the scene change
    // count before it walked, the screen size, and the public settings of the canvases, groups and
    // layouts it met (plain fields that count no change when written).
    bool valid = false;
    uint64_t seenChanges = 0;
    glm::vec2 seenScreen{0.0f};
    std::vector<const RectTransform*> watched;
    std::vector<float> fingerprint;
    std::vector<float> scratch;
};

State& Get() {
    static State state;
    return state;
}

size_t NewLayer(State& state, int order) {
    if (state.layerCount == state.layers.size()) state.layers.emplace_back();
    Layer& layer = state.layers[state.layerCount];
    layer.worldSpace = state.worldSpace;
    layer.order = order;
    layer.root = state.root;
    layer.sequence = state.sequence++;
    layer.entries.clear();
    return state.layerCount++;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent() != nullptr; t = t->parent())
        ++depth;
    return depth;
}

int SiblingIndex(const Transform* t) {
    return t->parent() != nullptr ? t->GetSiblingIndex() : World::Current().RootSiblingIndex(t->gameObject());
}

// Whether a comes before b in a depth-first walk of the hierarchy (an ancestor before its descendants).
bool HierarchyBefore(const Transform* a, const Transform* b) {
    const int depthA = Depth(a);
    const int depthB = Depth(b);
    const Transform* x = a;
    const Transform* y = b;
    for (int d = depthA; d > depthB; --d)
        x = x->parent();
    for (int d = depthB; d > depthA; --d)
        y = y->parent();
    if (x == y) return depthA < depthB;
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return SiblingIndex(x) < SiblingIndex(y);
}

// Root canvases are few: an insertion sort keeps equal ones in their live order and allocates nothing.
void SortByHierarchy(std::vector<Canvas*>& roots) {
    for (size_t i = 1; i < roots.size(); ++i) {
        for (size_t j = i; j > 0 && HierarchyBefore(roots[j]->transform(), roots[j - 1]->transform()); --j)
            std::swap(roots[j], roots[j - 1]);
    }
}

// The plain-field settings of a node's canvas, group and layout components, in a fixed order.
void AppendSettings(const RectTransform* node, std::vector<float>& out) {
    const UiParts& parts = node->parts();
    if (const Canvas* canvas = parts.canvas) {
        out.push_back(static_cast<float>(canvas->renderMode));
        out.push_back(static_cast<float>(canvas->sortingOrder));
        out.push_back(canvas->overrideSorting ? 1.0f : 0.0f);
    }
    if (const CanvasGroup* group = parts.group) {
        out.push_back(group->alpha);
        out.push_back(group->blocksRaycasts ? 1.0f : 0.0f);
    }
    if (const LayoutGroup* layout = parts.layoutGroup) {
        out.insert(
            out.end(),
            {layout->padding.left, layout->padding.right, layout->padding.top, layout->padding.bottom,
             layout->spacing, static_cast<float>(layout->childAlignment),
             layout->childControlWidth ? 1.0f : 0.0f, layout->childControlHeight ? 1.0f : 0.0f,
             layout->childForceExpandWidth ? 1.0f : 0.0f, layout->childForceExpandHeight ? 1.0f : 0.0f});
    }
    if (const LayoutElement* element = parts.layoutElement) {
        out.insert(out.end(), {element->ignoreLayout ? 1.0f : 0.0f, element->minWidth, element->minHeight,
                               element->preferredWidth, element->preferredHeight, element->flexibleWidth,
                               element->flexibleHeight});
    }
}

void Watch(State& state, const RectTransform* node) {
    const UiParts& parts = node->parts();
    if (parts.canvas == nullptr && parts.group == nullptr && parts.layoutGroup == nullptr &&
        parts.layoutElement == nullptr)
        return;
    state.watched.push_back(node);
    AppendSettings(node, state.fingerprint);
}

// Compared bit for bit, so a NaN setting compares equal to itself.
bool SettingsUnchanged(State& state) {
    state.scratch.clear();
    for (const RectTransform* node : state.watched)
        AppendSettings(node, state.scratch);
    return std::equal(
        state.scratch.begin(), state.scratch.end(), state.fingerprint.begin(), state.fingerprint.end(),
        [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); });
}

template <typename Point>
UiRect ScreenBounds(const std::array<Point, 4>& corners) {
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    for (const Point& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return UiRect::FromMinMax(lo, hi);
}

void Walk(State& state, RectTransform* node, const UiRect& parentRect, const glm::mat4& parentWorld,
          bool parentChanged, Context context, bool isRoot) {
    if (!node->gameObject()->activeInHierarchy()) return;
    Watch(state, node);
    const UiParts& parts = node->parts();
    if (parts.canvas != nullptr && !isRoot) {
        if (!parts.canvas->enabled()) return;
        if (parts.canvas->overrideSorting) context.layer = NewLayer(state, parts.canvas->sortingOrder);
    }
    if (parts.raycaster != nullptr) context.raycasterOn = parts.raycaster->isActiveAndEnabled();
    node->ResolveFrom(parentRect);
    if (parts.layoutGroup != nullptr && parts.layoutGroup->isActiveAndEnabled())
        parts.layoutGroup->ApplyIfChanged();
    const bool changed = node->UpdateWorldCache(parentWorld, parentChanged);
    if (parts.group != nullptr && parts.group->isActiveAndEnabled()) {
        context.alpha *= parts.group->alpha;
        context.blocks = context.blocks && parts.group->blocksRaycasts;
    }
    if (parts.graphic != nullptr && parts.graphic->isActiveAndEnabled()) {
        state.layers[context.layer].entries.push_back({parts.graphic, node, context.alpha, context.clip,
                                                       context.raycasterOn && context.blocks,
                                                       context.worldMask});
    }
    if (parts.mask != nullptr && parts.mask->isActiveAndEnabled()) {
        if (state.worldSpace) {
            state.worldMasks.push_back({node, context.worldMask});
            context.worldMask = static_cast<int>(state.worldMasks.size()) - 1;
        } else {
            const UiRect bounds = ScreenBounds(node->cachedCorners());
            context.clip = context.clip ? UiRect::Intersect(*context.clip, bounds) : bounds;
        }
    }
    const UiRect& rect = node->resolvedRect();
    const glm::mat4& world = node->cachedWorld();
    for (Transform* child : node->children()) {
        RectTransform* childRect = RectTransform::Of(child);
        if (childRect == nullptr) continue;
        Walk(state, childRect, rect, world, changed || parentChanged, context, false);
    }
}

void DriveOverlayRoot(Canvas* canvas, RectTransform* rt, glm::vec2 screen) {
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    const float scale = scaler != nullptr && scaler->isActiveAndEnabled() ? scaler->ScaleFor(screen) : 1.0f;
    const glm::vec2 size = screen / scale;
    if (rt->anchorMin() != glm::vec2(0.0f) || rt->anchorMax() != glm::vec2(0.0f))
        rt->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    if (rt->pivot() != glm::vec2(0.5f)) rt->SetPivot(glm::vec2(0.5f));
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    if (rt->anchoredPosition() != screen * 0.5f) rt->SetAnchoredPosition(screen * 0.5f);
    if (rt->localScale() != glm::vec3(scale)) rt->SetLocalScale(glm::vec3(scale));
    if (rt->localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) rt->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// World corners through the camera to screen pixels (y up). A quad with a corner nearer than the near
// plane (or behind the camera) or past the far plane is not shown at all: world-space UI is small, and a
// half-clipped label reads worse than none.
bool Project(const Camera& camera, const std::array<glm::vec3, 4>& corners, std::array<glm::vec2, 4>& out) {
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec3 p = camera.WorldToScreenPoint(corners[i]);
        if (!(p.z >= camera.nearClipPlane && p.z <= camera.farClipPlane)) return false;
        out[i] = glm::vec2(p);
    }
    return true;
}

// Screen corners and clip (y up) of an entry: overlay corners are already pixels; world-space ones go
// through the main camera, and show nothing without one. False: the entry is not on the screen.
bool ScreenPlace(const State& state, const Layer& layer, const Entry& entry, std::array<glm::vec2, 4>& out,
                 std::optional<UiRect>& clip) {
    const auto& corners = entry.rect->cachedCorners();
    clip = entry.clip;
    if (!layer.worldSpace) {
        for (size_t i = 0; i < 4; ++i)
            out[i] = glm::vec2(corners[i]);
        return true;
    }
    const Camera* camera = Camera::Main();
    if (camera == nullptr || !Project(*camera, corners, out)) return false;
    std::array<glm::vec2, 4> mask;
    for (int m = entry.worldMask; m >= 0; m = state.worldMasks[static_cast<size_t>(m)].outer) {
        if (!Project(*camera, state.worldMasks[static_cast<size_t>(m)].rect->cachedCorners(), mask))
            return false;
        const UiRect bounds = ScreenBounds(mask);
        clip = clip ? UiRect::Intersect(*clip, bounds) : bounds;
    }
    return true;
}

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Inside a convex quad (any winding, so mirrored scales work); a degenerate quad contains nothing.
bool InQuad(const std::array<glm::vec2, 4>& q, glm::vec2 p) {
    bool anyPositive = false;
    bool anyNegative = false;
    for (size_t i = 0; i < 4; ++i) {
        const float c = Cross(q[i], q[(i + 1) % 4], p);
        anyPositive = anyPositive || c > 0.0f;
        anyNegative = anyNegative || c < 0.0f;
    }
    const float area = Cross(q[0], q[1], q[2]) + Cross(q[0], q[2], q[3]);
    return !(anyPositive && anyNegative) && area != 0.0f;
}

std::optional<UiClipRect> ToDrawClip(const std::optional<UiRect>& clip, float screenHeight) {
    if (!clip) return std::nullopt;
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
    const int yTop = static_cast<int>(std::floor(screenHeight - (clip->y + clip->height)));
    const int yBottom = static_cast<int>(std::ceil(screenHeight - clip->y));
    return UiClipRect{x0, yTop, x1 - x0, yBottom - yTop};
}

}  // namespace

void UiSystem::DriveOverlayRoots(const std::vector<Canvas*>& roots, glm::vec2 screen) {
    for (Canvas* canvas : roots) {
        if (canvas->renderMode == RenderMode::WorldSpace) continue;
        RectTransform* rt = canvas->rectTransform();
        DriveOverlayRoot(canvas, rt, screen);
        canvas->scaleFactor_ = rt->localScale().x;
        canvas->pixelRect_ = {0.0f, 0.0f, screen.x, screen.y};
    }
}

void UiSystem::FullPass(glm::vec2 screen) {
    State& state = Get();
    state.layerCount = 0;
    state.sequence = 0;
    state.roots.clear();
    state.worldMasks.clear();
    state.watched.clear();
    state.fingerprint.clear();
    for (Canvas* canvas : Canvas::Live()) {
        if (canvas->rectTransform() != nullptr && canvas->isRootCanvas()) state.roots.push_back(canvas);
    }
    SortByHierarchy(state.roots);
    DriveOverlayRoots(state.roots, screen);
    // Taken before the walk: a walk that changed something (a layout settling) is followed by another.
    const uint64_t changesBefore = SceneChanges::Count();
    LayoutGroup::BeginPass();
    for (size_t i = 0; i < state.roots.size(); ++i) {
        Canvas* canvas = state.roots[i];
        RectTransform* rt = canvas->rectTransform();
        state.root = i;
        state.worldSpace = canvas->renderMode == RenderMode::WorldSpace;
        glm::mat4 parentWorld(1.0f);
        if (state.worldSpace && rt->parent() != nullptr) parentWorld = rt->parent()->localToWorldMatrix();
        Context context{NewLayer(state, canvas->sortingOrder), 1.0f, std::nullopt, false, true, -1};
        // World-space parents are not RectTransforms we track, so their matrix is always taken as new.
        Walk(state, rt, UiRect{}, parentWorld, state.worldSpace, context, true);
    }
    LayoutGroup::EndPass();
    state.sorted.resize(state.layerCount);
    for (size_t i = 0; i < state.layerCount; ++i)
        state.sorted[i] = i;
    std::sort(state.sorted.begin(), state.sorted.end(), [&state](size_t a, size_t b) {
        const Layer& x = state.layers[a];
        const Layer& y = state.layers[b];
        if (x.worldSpace != y.worldSpace) return x.worldSpace;
        if (x.order != y.order) return x.order < y.order;
        if (x.root != y.root) return x.root < y.root;
        return x.sequence < y.sequence;
    });
    state.valid = true;
    state.seenChanges = changesBefore;
    state.seenScreen = screen;
}

glm::vec2 UiSystem::ScreenSize() {
    const IScreen& screen = PlatformServices::Screen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

void UiSystem::Refresh() {
    State& state = Get();
    const glm::vec2 screen = ScreenSize();
    if (state.valid && SceneChanges::Count() == state.seenChanges && screen == state.seenScreen) {
        DriveOverlayRoots(state.roots, screen);  // a scaler edit shows up here as a change
        if (SceneChanges::Count() == state.seenChanges && SettingsUnchanged(state)) return;
    }
    FullPass(screen);
}

void UiSystem::Invalidate() {
    Get().valid = false;
}

void UiSystem::BuildDrawList(UiDrawList& list) {
    Refresh();
    State& state = Get();
    UiDrawContext context;
    context.screenHeight = ScreenSize().y;
    std::optional<UiRect> clip;
    for (size_t index : state.sorted) {
        const Layer& layer = state.layers[index];
        for (const Entry& entry : layer.entries) {
            if (entry.alpha <= 0.0f) continue;
            if (!ScreenPlace(state, layer, entry, context.corners, clip)) continue;
            context.alpha = entry.alpha;
            context.clip = ToDrawClip(clip, context.screenHeight);
            entry.graphic->Populate(list, context);
        }
    }
}

std::optional<UiHit> UiSystem::Raycast(glm::vec2 screenPoint) {
    Refresh();
    State& state = Get();
    std::array<glm::vec2, 4> corners;
    std::optional<UiRect> clip;
    for (auto layerIt = state.sorted.rbegin(); layerIt != state.sorted.rend(); ++layerIt) {
        const Layer& layer = state.layers[*layerIt];
        for (auto it = layer.entries.rbegin(); it != layer.entries.rend(); ++it) {
            if (!it->takesPointer || !it->graphic->raycastTarget) continue;
            if (!ScreenPlace(state, layer, *it, corners, clip)) continue;
            if (clip && !clip->Contains(screenPoint)) continue;
            if (!InQuad(corners, screenPoint)) continue;
            return UiHit{it->graphic, it->graphic->gameObject()};
        }
    }
    return std::nullopt;
}

void UiSystem::InstallUiPass() {
    Graphics::SetUiPass([](UiDrawList& list) { BuildDrawList(list); });
}

}  // namespace Engine
