// An icon beside a value on a world label: the pair stays centred and apart as the value changes (a gate
// shot grows its number) and as the icon or the value is hidden.
#include "screens/widgets/icon_value_row.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/text/text_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

constexpr float kSpacing = 12.0f;

// A null parent makes a root object. The size is set as a size delta, which equals the rectangle's
// real size as long as its anchors coincide.
Engine::RectTransform* RectUnder(const char* name, Engine::Transform* parent, glm::vec2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWithTransform<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    return rect;
}

// Builds a row of a fixed-size icon and a text under a world-space canvas, then measures where
// IconValueRow puts them.
class IconValueRowTest : public EngineTest::WorldTest {
protected:
    void SetUp() override {
        // The text service has to be running before any text is measured, as the expected width of
        // the value comes from PreferredWidth.
        ASSERT_TRUE(Engine::TextService::Init().ok);
        Engine::RectTransform* canvas = RectUnder("Labels", nullptr, {400.0f, 200.0f});
        canvas->gameObject()->AddComponent<Engine::Canvas>()->renderMode = Engine::RenderMode::WorldSpace;
        row_ = RectUnder("Row", canvas, {400.0f, 100.0f});
        icon_ = RectUnder("Icon", row_, {80.0f, 80.0f})->gameObject()->AddComponent<Engine::Image>();
        // The value starts as wide as the whole row, so a row that never fitted it to its text
        // would fail the width check.
        value_ = RectUnder("Value", row_, {400.0f, 90.0f})->gameObject()->AddComponent<Engine::Text>();
        value_->SetFontSize(60);
        auto* arrangement = row_->gameObject()->AddComponent<IconValueRow>();
        arrangement->icon = icon_;
        arrangement->value = value_;
        arrangement->spacing = kSpacing;
    }

    // Left and right edge in the row's frame.
    glm::vec2 Span(Engine::Component& part) const {
        // Corners 0 and 2 are diagonal, so their x values are the left and right edges. Taking
        // them into the row's frame puts x = 0 at the row's pivot, which the centring checks rely
        // on.
        const auto corners = static_cast<Engine::RectTransform*>(part.transform())->GetWorldCorners();
        return {row_->InverseTransformPoint(corners[0]).x, row_->InverseTransformPoint(corners[2]).x};
    }

    Engine::RectTransform* row_ = nullptr;
    Engine::Image* icon_ = nullptr;
    Engine::Text* value_ = nullptr;
};

TEST_F(IconValueRowTest, ThePairStaysCentredAndApartAsTheValueAndWhatIsShownChange) {
    struct Case {
        const char* text;
        bool iconShown;
        bool valueShown;
    };
    // "+2" comes back after the longer "X10.5" to show that the row also shrinks again. The last
    // case shows both parts after each has been hidden, so a hidden part must not leave its old
    // offset behind.
    const Case cases[] = {
        {"+2", true, true}, {"X10.5", true, true}, {"+2", true, true},
        {"", true, false},  {"+30", false, true},  {"-7", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        value_->SetText(c.text);
        icon_->gameObject()->SetActive(c.iconShown);
        value_->gameObject()->SetActive(c.valueShown);
        // Gives the changed text and visibility two frames to reach the layout before it is
        // measured.
        Step(2);
        const glm::vec2 icon = Span(*icon_);
        const glm::vec2 value = Span(*value_);
        if (c.valueShown) EXPECT_NEAR(value.y - value.x, value_->PreferredWidth(), 0.5f) << "fits its text";
        if (c.iconShown && c.valueShown) {
            EXPECT_NEAR(value.x - icon.y, kSpacing, 0.5f) << "the value follows the icon";
            // Centred means that the outer edges cancel out. For a value 108 wide the pair takes
            // 80 + 12 + 108 = 200, so the icon spans -100 to -20 and the value -8 to 100, and -100
            // + 100 is 0.
            EXPECT_NEAR(icon.x + value.y, 0.0f, 0.5f) << "the pair is centred";
        } else if (c.iconShown) {
            EXPECT_NEAR(icon.x + icon.y, 0.0f, 0.5f) << "a lone icon is centred";
        } else {
            EXPECT_NEAR(value.x + value.y, 0.0f, 0.5f) << "a lone value is centred";
        }
    }
}

}  // namespace
}  // namespace Virelo
