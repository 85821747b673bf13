// The UI pass skips itself while nothing changed. Each case edits a settled screen one way and checks that
// what is drawn and hit right after the edit (through the skipping pass) is exactly what a whole pass gives,
// and that the edit was visible at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;

// One change to the scene built in SetUp. The change is a function, not a value, because the table
// of edits is built before any scene exists; objects are looked up by name when the edit runs.
struct Edit {
    const char* name;
    std::function<void()> apply;
};

// Lets gtest print the name of the edit in its output in place of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Edit& edit) {
    return out << edit.name;
}

// Callers use the result at once, so the name must belong to an object that exists at that moment.
// Names in the scene are kept distinct for this lookup and for the hit grid in Observe().
GameObject* Named(const std::string& name) {
    GameObject* found = GameObject::Find(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

template <typename T>
T* On(const std::string& name) {
    return Named(name)->GetComponent<T>();
}

// The cast is unchecked. It holds for objects made through Make() or Panel(), which create them
// with a RectTransform.
RectTransform* RectOf(const std::string& name) {
    return static_cast<RectTransform*>(Named(name)->transform());
}

// Everything the pass decides, as one comparable list: each quad's corners, colour, texture and clip in
// draw order, then the object hit at each point of a grid over the screen.
std::vector<std::string> Observe() {
    std::vector<std::string> seen;
    UiDrawList list;
    UiSystem::BuildDrawList(list);
    for (const UiQuad& q : list.quads()) {
        std::string line;
        for (const glm::vec2& c : q.corners)
            line += std::to_string(c.x) + "," + std::to_string(c.y) + " ";
        line += std::to_string(q.color.r) + "," + std::to_string(q.color.g) + "," +
                std::to_string(q.color.b) + "," + std::to_string(q.color.a) + " t" +
                std::to_string(q.texture.id);
        // The clip is written only when there is one, so a quad that gains or loses its clip
        // changes its line even if its corners stay the same.
        if (q.clip) {
            line += " clip " + std::to_string(q.clip->x) + "," + std::to_string(q.clip->y) + "," +
                    std::to_string(q.clip->width) + "," + std::to_string(q.clip->height);
        }
        seen.push_back(line);
    }
    // Samples the middle of each 10 x 10 cell, 30 rows of 40 points. The grid keeps this 400 x 300
    // extent even after a test has resized the screen. A miss is recorded as "-", so the list has
    // the same number of hit entries each time.
    for (float y = 5.0f; y < 300.0f; y += 10.0f) {
        for (float x = 5.0f; x < 400.0f; x += 10.0f) {
            const auto hit = UiSystem::Raycast({x, y});
            seen.push_back(hit ? hit->gameObject->name() : "-");
        }
    }
    return seen;
}

// Builds a scene in which each part gives some edit a visible effect, lets it settle, and keeps
// what it showed in before_. Since the edits are compared with that state, a change to sizes or
// positions here can leave an edit with nothing to show.
class UiPassSkipTest : public UiTest, public testing::WithParamInterface<Edit> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = OverlayCanvas();
        canvas->AddComponent<CanvasScaler>();

        GameObject* column = Panel("Column", canvas, {120, 200}, {-120, 0});
        auto* layout = column->AddComponent<VerticalLayoutGroup>();
        layout->spacing = 4.0f;
        // Without forced expansion the children keep their preferred heights, 40 for A and 30 for
        // B, so edits to height, spacing and padding really move something.
        layout->childForceExpandHeight = false;
        Image(Panel("A", column, {1, 1}), Color::Red)
            ->gameObject()
            ->AddComponent<LayoutElement>()
            ->preferredHeight = 40.0f;
        Image(Panel("B", column, {1, 1}), Color::Green)
            ->gameObject()
            ->AddComponent<LayoutElement>()
            ->preferredHeight = 30.0f;
        Panel("Label", column, {1, 1})->AddComponent<Text>()->SetText("Hi");

        // Covers x 200 to 300 and y 150 to 250 on the screen. Popup below covers x 240 to 320 and
        // y 170 to 250, so the two overlap and their order shows in both drawing and hits.
        GameObject* group = Panel("Group", canvas, {100, 100}, {50, 50});
        group->AddComponent<CanvasGroup>();
        Stretched(Image(Make("C", group), Color::Blue));

        GameObject* popup = Panel("Popup", canvas, {80, 80}, {80, 60});
        auto* sub = popup->AddComponent<Canvas>();
        // Sorting order 1 draws D after E, although Popup comes before Mask among the siblings. An
        // edit that drops the override can therefore show up as a new draw order even where
        // nothing overlaps.
        sub->overrideSorting = true;
        sub->sortingOrder = 1;
        popup->AddComponent<GraphicRaycaster>();
        Stretched(Image(Make("D", popup), Color::Yellow));

        GameObject* mask = Panel("Mask", canvas, {60, 60}, {120, -110});
        mask->AddComponent<RectMask>();
        // Larger than the 60 x 60 mask, so the clip really cuts something off and both shrinking
        // and disabling the mask have an effect.
        Image(Panel("E", mask, {100, 100}), Color{1.0f, 0.0f, 1.0f, 1.0f});

        // The frame runs layout and a full pass first, so that before_ describes a settled screen
        // and the later edit is the only thing that changed.
        Step();
        before_ = Observe();
    }

    // Inside the fixture this helper hides the component type of the same name, which is why the
    // type is written as Engine::Image here.
    static Engine::Image* Image(GameObject* object, Color color) {
        auto* image = object->AddComponent<Engine::Image>();
        image->color = color;
        return image;
    }
    static void Stretched(Engine::Image* image) { Rect(image->gameObject())->Stretch(); }

    std::vector<std::string> before_;
};

// The order matters: the first Observe() must come straight after the edit, with no frame and no
// Invalidate() between, or the skipping path would not be tested. The last check guards against an
// edit that does nothing, for which the two passes would agree trivially.
TEST_P(UiPassSkipTest, AnEditShowsAtOnceAsAWholePassWouldShowIt) {
    GetParam().apply();
    const std::vector<std::string> skipping = Observe();
    UiSystem::Invalidate();
    const std::vector<std::string> whole = Observe();
    EXPECT_EQ(skipping, whole);
    EXPECT_NE(whole, before_) << "the edit should change what is drawn or hit";
}

// Some entries change only what is hit, such as blocksRaycasts and the disabled raycaster, and
// others only what is drawn, such as the alpha. That is why Observe() records both. A new way to
// change the UI needs an entry here to be covered by the comparison.
const Edit kEdits[] = {
    {"anchored position",
     [] {
         RectOf("Group")->SetAnchoredPosition({40, 40});
     }},
    {"local position written directly",
     [] {
         // Bypasses SetAnchoredPosition, so the pass has to notice the change through the
         // transform itself.
         RectOf("Group")->SetLocalPosition({260, 200, 0});
     }},
    {"local scale",
     [] {
         RectOf("Popup")->SetLocalScale({0.5f, 0.5f, 1.0f});
     }},
    {"local rotation",
     [] {
         RectOf("Popup")->SetLocalEulerAngles({0, 0, 45});
     }},
    {"size",
     [] {
         RectOf("Mask")->SetSizeDelta({30, 30});
     }},
    {"object deactivated", [] { Named("B")->SetActive(false); }},
    {"graphic disabled", [] { On<Engine::Image>("C")->SetEnabled(false); }},
    {"group alpha", [] { On<CanvasGroup>("Group")->alpha = 0.25f; }},
    {"group lets the pointer through", [] { On<CanvasGroup>("Group")->blocksRaycasts = false; }},
    {"sub-canvas sorting order", [] { On<Canvas>("Popup")->sortingOrder = -1; }},
    {"sub-canvas stops overriding", [] { On<Canvas>("Popup")->overrideSorting = false; }},
    {"sub-canvas disabled", [] { On<Canvas>("Popup")->SetEnabled(false); }},
    {"raycaster disabled", [] { On<GraphicRaycaster>("Popup")->SetEnabled(false); }},
    {"layout spacing", [] { On<VerticalLayoutGroup>("Column")->spacing = 20.0f; }},
    {"layout padding", [] { On<VerticalLayoutGroup>("Column")->padding.top = 15.0f; }},
    {"layout element height", [] { On<LayoutElement>("A")->preferredHeight = 70.0f; }},
    {"layout element ignored", [] { On<LayoutElement>("A")->ignoreLayout = true; }},
    {"text grows", [] { On<Text>("Label")->SetText("Hello\nthere\nfriend"); }},
    {"sibling order", [] { Named("Group")->transform()->SetAsLastSibling(); }},
    {"reparented", [] { Named("D")->transform()->SetParent(Named("Column")->transform(), false); }},
    {"component added",
     [] {
         // Mask has no graphic of its own in SetUp, so the new Image adds a quad and not just a
         // new colour.
         Named("Mask")->AddComponent<Engine::Image>()->color = Color{0.0f, 1.0f, 1.0f, 1.0f};
     }},
    {"mask disabled", [] { On<RectMask>("Mask")->SetEnabled(false); }},
    {"scaler factor", [] { On<CanvasScaler>("Canvas")->scaleFactor = 2.0f; }},
    {"object made",
     [] {
         // Made under the canvas after the settled pass, so that pass cannot have known about the
         // object.
         GameObject* late =
             GameObject::CreateWithTransform<RectTransform>("Late", Named("Canvas")->transform());
         late->AddComponent<Engine::Image>();
     }},
};
// Each entry becomes its own test with a fresh SetUp, so edits never add up.
INSTANTIATE_TEST_SUITE_P(Edits, UiPassSkipTest, testing::ValuesIn(kEdits));

// Runs once and without a parameter, so GetParam() must not be called here.
TEST_F(UiPassSkipTest, DestroyedAndResizedScreensAreNotServedFromAnOldPass) {
    Object::Destroy(Named("Group"));
    Step();  // the teardown frees the object after the frame's own pass
    std::vector<std::string> seen = Observe();
    UiSystem::Invalidate();
    EXPECT_EQ(seen, Observe());
    EXPECT_NE(seen, before_);

    const std::vector<std::string> beforeResize = seen;
    // No Step() follows, so the first Observe() has to notice the new size by itself. Centred
    // content moves with the screen's middle, from (200, 150) to (150, 200), which makes the
    // change visible.
    tw().platform().screen->SetSize(300, 400);
    seen = Observe();
    UiSystem::Invalidate();
    EXPECT_EQ(seen, Observe());
    EXPECT_NE(seen, beforeResize);
}

}  // namespace
}  // namespace EngineTest
