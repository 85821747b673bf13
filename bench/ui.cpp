// The UI pass over a screen of about 300 widgets on one overlay canvas (a column of rows of cells, each
// cell a column holding labels, a button with its own label and an icon, all placed by nested layout
// groups). Per frame: the pass plus one pointer hit test, which refreshes again as the event system's does.
// Settled: nothing changes between frames, so the pass finds nothing to do. One icon moving: an icon is
// nudged every frame, so each frame runs one whole pass (rects, layout checks, world caches, draw entries)
// and the hit test reuses it. Both should re-measure no text and allocate nothing. Reported: time per
// frame, text measurements and heap allocations per frame, and the widget count.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "allocation_counter.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/platform_services.h"
#include "engine/text/text_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace Engine;

int widgets = 0;

GameObject* Make(const std::string& name, GameObject* parent) {
    ++widgets;
    return GameObject::CreateWithTransform<RectTransform>(name,
                                                          parent != nullptr ? parent->transform() : nullptr);
}

void Label(GameObject* parent, const std::string& text) {
    Make("Label", parent)->AddComponent<Text>()->SetText(text);
}

void Cell(GameObject* row, int index) {
    GameObject* cell = Make("Cell", row);
    cell->AddComponent<Image>();
    auto* column = cell->AddComponent<VerticalLayoutGroup>();
    column->spacing = 2.0f;
    column->childForceExpandHeight = false;
    Label(cell, "Item " + std::to_string(index));
    GameObject* button = Make("Button", cell);
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    auto* inner = button->AddComponent<HorizontalLayoutGroup>();
    inner->padding = {4.0f, 4.0f, 2.0f, 2.0f};
    Label(button, "Buy");
    Make("Icon", button)->AddComponent<Image>();
    Label(cell, std::to_string(index * 25) + " coins");
}

void BuildScreen() {
    GameObject* canvas = Make("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* page = Make("Page", canvas);
    static_cast<RectTransform*>(page->transform())->Stretch();
    page->AddComponent<VerticalLayoutGroup>()->spacing = 4.0f;
    for (int r = 0; r < 10; ++r) {
        GameObject* row = Make("Row", page);
        row->AddComponent<Image>();
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 4.0f;
        for (int c = 0; c < 5; ++c)
            Cell(row, r * 5 + c);
    }
}

void RunUiFrames(benchmark::State& state, bool moveAnIcon) {
    Debug::SetConsoleEnabled(false);
    PlatformServices::InstallFakes().screen->SetSize(540, 960);
    const TextResult started = TextService::Init();
    if (!started.ok) {
        state.SkipWithError(started.reason.c_str());
        return;
    }
    World world(std::make_unique<ManualClock>(1.0 / 60.0));
    widgets = 0;
    BuildScreen();
    world.Step();
    for (int i = 0; i < 3; ++i)  // lets the layouts settle
        UiSystem::Refresh();
    const glm::vec2 point(270.0f, 500.0f);
    if (!UiSystem::Raycast(point)) {
        state.SkipWithError("the hit test found nothing");
        return;
    }

    Transform* icon = GameObject::Find("Icon")->transform();
    const glm::vec3 home = icon->localPosition();
    int frame = 0;
    const uint64_t measuresBefore = TextService::MeasureCount();
    const long long allocationsBefore = BenchAllocations::count.load();
    for (auto _ : state) {
        if (moveAnIcon) icon->SetLocalPosition(home + glm::vec3(static_cast<float>(++frame % 2), 0.0f, 0.0f));
        UiSystem::Refresh();
        benchmark::DoNotOptimize(UiSystem::Raycast(point));
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["measures_per_frame"] =
        static_cast<double>(TextService::MeasureCount() - measuresBefore) / frames;
    state.counters["allocations_per_frame"] =
        static_cast<double>(BenchAllocations::count.load() - allocationsBefore) / frames;
    state.counters["widgets"] = widgets;
}
void BM_UiPassOnASettledScreen(benchmark::State& state) {
    RunUiFrames(state, false);
}
BENCHMARK(BM_UiPassOnASettledScreen)->Unit(benchmark::kMicrosecond);

void BM_UiPassWithOneIconMoving(benchmark::State& state) {
    RunUiFrames(state, true);
}
BENCHMARK(BM_UiPassWithOneIconMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
