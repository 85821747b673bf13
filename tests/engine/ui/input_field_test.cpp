// The input field as a player and its owner see it: focus by click, typed text through the input layer,
// filters and limits on typed characters only, password masking, events and the placeholder; the caret's
// editing keys, and the caret bar as the UI pass draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ui_draw_list.h"
#include "engine/text/text_service.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;

// One focusable field in the middle of the screen with its text, its placeholder and an event
// system. Typing and keys go through the input layer, and the helpers step the world themselves,
// so a test can check the field straight after calling one. Both events are recorded: changes_
// holds the text after each change, ends_ the text at the end of each edit.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = OverlayCanvas();
        GameObject* object = Panel("Field", canvas, {200, 40});
        object->AddComponent<Image>();
        field_ = object->AddComponent<InputField>();
        // Centred at (200, 150), the text's rect covers x 110 to 290 and y 135 to 165. Focus, PenX
        // and the caret tests depend on these numbers, so a new size or place here means changing
        // them as well.
        field_->textComponent = Panel("Text", object, {180, 30})->AddComponent<Text>();
        field_->placeholder = Panel("Placeholder", object, {180, 30})->AddComponent<Text>();
        field_->onValueChanged.AddListener([this](const std::string& s) { changes_.push_back(s); });
        field_->onEndEdit.AddListener([this](const std::string& s) { ends_.push_back(s); });
        Step();
    }
    // The world outlives this fixture's members: a field still focused at teardown ends its edit then.
    void TearDown() override {
        field_->onValueChanged.RemoveAllListeners();
        field_->onEndEdit.RemoveAllListeners();
        UiTest::TearDown();
    }
    // Clicks the field just inside the right end of its Text, past the end of any text the tests type.
    void Focus() {
        system_->QueueClick({288, 150});
        Step();
        // A failed ASSERT leaves only this helper; the calling test carries on and will report
        // further failures.
        ASSERT_TRUE(field_->isFocused());
    }
    void Type(const std::string& text) {
        Input::InjectText(text);
        Step();
    }
    void Press(KeyCode key) {
        // Press and release land in the same frame, and the field must still act on the key once.
        Input::InjectKeyDown(key);
        Input::InjectKeyUp(key);
        Step();
    }
    // Held down while the keyboard repeats it `repeats` times, one repeat a frame, then released.
    void Hold(KeyCode key, int repeats) {
        // The first press acts too, so a hold with 2 repeats makes the key act 3 times.
        Input::InjectKeyDown(key);
        Step();
        for (int i = 0; i < repeats; ++i) {
            Input::InjectKeyRepeat(key);
            Step();
        }
        Input::InjectKeyUp(key);
        Step();
    }
    // The caret bar in this frame's UI draw list: the one untextured quad 2 units wide, which must come
    // after the text it stands in.
    std::optional<UiQuad> CaretQuad() {
        UiDrawList list;
        UiSystem::BuildDrawList(list);
        std::optional<UiQuad> caret;
        for (size_t i = 0; i < list.size(); ++i) {
            const UiQuad& quad = list.quads()[i];
            // Glyph quads drop out because they have a texture, and the field's own background
            // because it is far wider than 2 units. Corners 0 and 1 are the ends of the top edge.
            // Another untextured quad of this width in the scene would be taken for a second
            // caret.
            if (quad.texture || std::abs(quad.corners[1].x - quad.corners[0].x - 2.0f) > 1e-3f) continue;
            EXPECT_FALSE(caret) << "one caret only";
            caret = quad;
            EXPECT_EQ(i + 1, list.size()) << "the caret is drawn above the text";
        }
        return caret;
    }
    EventSystem* system_ = nullptr;
    InputField* field_ = nullptr;
    std::vector<std::string> changes_;
    std::vector<std::string> ends_;
};

TEST_F(InputFieldTest, TurningTheFieldOffEndsTheEditAndADestroyedTextIsLetGo) {
    Focus();
    Type("ab");
    // Disabling ends the edit at once: focus, the end event and the event system's selection are
    // all checked without a Step in between.
    field_->SetEnabled(false);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(system_->currentSelectedGameObject(), nullptr);
    field_->SetEnabled(true);
    Type("c");
    EXPECT_EQ(field_->text(), "ab") << "typing needs a new click";

    // The Step lets the destruction take effect. After it the field's reference tests as empty,
    // and SetText must still store the value.
    Object::Destroy(field_->textComponent->gameObject());
    Step();
    field_->SetText("later");  // no text to show it in any more; nothing to crash on
    EXPECT_FALSE(field_->textComponent);
    EXPECT_EQ(field_->text(), "later");
}

TEST_F(InputFieldTest, AClickFocusesTypingEditsAndEnterEndsTheEdit) {
    Type("ignored");
    EXPECT_EQ(field_->text(), "") << "not focused yet";

    Focus();
    Type("ab");
    Type("c");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field_->text(), "ab");
    EXPECT_EQ(field_->textComponent->text(), "ab");
    EXPECT_FALSE(field_->placeholder->enabled());
    // One entry for each change, not for each character: "ab" was typed in one go and is reported
    // once.
    EXPECT_EQ(changes_, (std::vector<std::string>{"ab", "abc", "ab"}));
    EXPECT_TRUE(ends_.empty());

    Press(KeyCode::Return);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(system_->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(ends_, (std::vector<std::string>{"ab"}));
    Type("zz");
    EXPECT_EQ(field_->text(), "ab");
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEdit) {
    Focus();
    Type("hi");
    system_->QueueClick({5, 5});  // empty canvas: the selection is cleared
    Step();
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_, (std::vector<std::string>{"hi"}));
}

TEST_F(InputFieldTest, ContentTypesAndTheLimitFilterTypedCharacters) {
    struct Case {
        ContentType type;
        int limit;
        std::string typed;
        std::string kept;
    };
    // In the integer case "-12a-3.5" keeps the leading minus and the digits, and drops the letter,
    // the second minus and the point, leaving "-1235". The decimal case allows one point, so
    // "-1.2.3x" loses its second point and the letter and becomes "-1.23".
    const Case cases[] = {
        {ContentType::Standard, 0, "Hi there!", "Hi there!"},
        {ContentType::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},  // the limit counts characters, not bytes
        {ContentType::IntegerNumber, 0, "-12a-3.5", "-1235"},
        {ContentType::DecimalNumber, 0, "-1.2.3x", "-1.23"},
        {ContentType::Alphanumeric, 0, "a b_9!Z", "ab9Z"},
    };
    for (const Case& c : cases) {
        // The field is shared by all the cases, so each starts by emptying it. Leftover text would
        // count towards the limit and could stop a minus or a point from being accepted.
        field_->SetText("");
        field_->contentType = c.type;
        field_->characterLimit = c.limit;
        Focus();
        Type(c.typed);
        EXPECT_EQ(field_->text(), c.kept) << c.typed;
        Press(KeyCode::Return);
    }
}

TEST_F(InputFieldTest, TextSetByCodeIsKeptAsGivenAndReportedOnlyWhenDifferent) {
    field_->contentType = ContentType::IntegerNumber;
    // The 12 characters set next break both the type and the limit, which apply to typing only.
    // Deleting still works on such text, as the Backspace at the end shows.
    field_->characterLimit = 2;
    field_->SetText("not a number");
    field_->SetText("not a number");
    EXPECT_EQ(field_->text(), "not a number");
    EXPECT_EQ(changes_, (std::vector<std::string>{"not a number"}));

    Focus();
    Type("7");
    EXPECT_EQ(field_->text(), "not a number") << "already over the limit: nothing typed is added";
    Press(KeyCode::Backspace);
    EXPECT_EQ(field_->text(), "not a numbe");
}

TEST_F(InputFieldTest, PasswordModeMasksWhatIsShownNotWhatIsStored) {
    field_->password = true;
    EXPECT_TRUE(field_->placeholder->enabled()) << "empty: the placeholder shows";
    Focus();
    // The literal is split because "c" is a hex digit: joined up, it would be read as part of the
    // escape before it.
    Type(
        "s\xC3\xA9"
        "cret");
    EXPECT_EQ(field_->text(),
              "s\xC3\xA9"
              "cret");
    // Six asterisks for six characters, although the stored text is seven bytes long.
    EXPECT_EQ(field_->textComponent->text(), "******");
    EXPECT_FALSE(field_->placeholder->enabled());
    field_->SetText("");
    EXPECT_TRUE(field_->placeholder->enabled());
    EXPECT_EQ(field_->textComponent->text(), "");
}

// One thing the player does in the table below.
struct Stroke {
    std::string typed;             // typed text, or empty for a key
    KeyCode key = KeyCode::Count;  // pressed once, or held through `repeats` auto-repeats
    int repeats = 0;
};
// The key stays at Count and repeats at 0, so the table loop takes this as typing.
Stroke Typed(std::string text) {
    return {std::move(text)};
}
Stroke Key(KeyCode key, int repeats = 0) {
    return {{}, key, repeats};
}

TEST_F(InputFieldTest, EditingKeysWorkAtTheCaretOverWholeCodePoints) {
    const std::string e = "\xC3\xA9";          // 2 bytes
    const std::string check = "\xE2\x9C\x85";  // 3 bytes
    struct Case {
        const char* what;
        std::string start;  // set by code before the click, so the caret starts at its end
        std::vector<Stroke> strokes;
        std::string text;
        // Counted in code points, not bytes: with a 2-byte character and a typed "-" in front of
        // it, the caret is at 2, not 3.
        size_t caret;
        // Calls of onValueChanged after the field is focused. A typed string counts once however
        // many of its characters are kept, and a key that deletes nothing counts zero.
        size_t changes;
        ContentType type = ContentType::Standard;
        int limit = 0;
    };
    // Some rows need tracing. For auto-repeat, the caret goes between "d" and "e", and one press
    // with two repeats removes "d", "c" and "b", leaving "ae". For the limit of 4, "abc" has room
    // for one more, so only the "X" of "XYZ" goes in. In the minus row "-5" typed at the front
    // gives "-512"; after Home neither "9" nor a second minus may go in front of the existing
    // minus, so the text, the caret and the change count stay as they were.
    const Case cases[] = {
        {"insert in the middle", "", {Typed("ac"), Key(KeyCode::LeftArrow), Typed("b")}, "abc", 2, 2},
        {"Backspace at the start", "ab", {Key(KeyCode::Home), Key(KeyCode::Backspace)}, "ab", 0, 0},
        {"Delete at the end", "ab", {Key(KeyCode::Delete)}, "ab", 2, 0},
        {"Delete at the start", "ab", {Key(KeyCode::Home), Key(KeyCode::Delete)}, "b", 0, 1},
        {"Backspace in the middle", "abc", {Key(KeyCode::LeftArrow), Key(KeyCode::Backspace)}, "ac", 1, 1},
        {"moves stop at the ends",
         "ab",
         {Key(KeyCode::RightArrow), Key(KeyCode::Home), Key(KeyCode::LeftArrow), Typed("x")},
         "xab",
         1,
         1},
        {"Home and End",
         "abc",
         {Key(KeyCode::Home), Typed("x"), Key(KeyCode::End), Typed("y")},
         "xabcy",
         5,
         2},
        {"Backspace takes a whole code point",
         "h" + e + check,
         {Key(KeyCode::LeftArrow), Key(KeyCode::Backspace)},
         "h" + check,
         1,
         1},
        {"Delete takes a whole code point",
         "h" + e + check,
         {Key(KeyCode::Home), Key(KeyCode::RightArrow), Key(KeyCode::Delete), Key(KeyCode::Delete)},
         "h",
         1,
         2},
        {"typing between multi-byte code points",
         e + check,
         {Key(KeyCode::LeftArrow), Typed("-")},
         e + "-" + check,
         2,
         1},
        {"a stray byte set by code stays with its character",
         "a\x80"
         "b",
         {Key(KeyCode::Backspace), Key(KeyCode::LeftArrow), Key(KeyCode::Delete)},
         "",
         0,
         2},
        {"auto-repeat deletes once per repeat",
         "abcde",
         {Key(KeyCode::LeftArrow), Key(KeyCode::Backspace, 2)},
         "ae",
         1,
         3},
        {"the limit with the caret in the middle",
         "abc",
         {Key(KeyCode::LeftArrow), Key(KeyCode::LeftArrow), Typed("XYZ")},
         "aXbc",
         2,
         1,
         ContentType::Standard,
         4},
        {"a minus only in front, nothing before it",
         "12",
         {Key(KeyCode::Home), Typed("-5"), Key(KeyCode::Home), Typed("9-")},
         "-512",
         0,
         1,
         ContentType::IntegerNumber},
    };
    for (const Case& c : cases) {
        // The type and limit can be set before the start text because text set by code is not
        // filtered.
        field_->contentType = c.type;
        field_->characterLimit = c.limit;
        field_->SetText(c.start);
        Focus();
        // Cleared after focusing, so that the change made by SetText above is not counted.
        changes_.clear();
        for (const Stroke& stroke : c.strokes) {
            if (!stroke.typed.empty()) {
                Type(stroke.typed);
            } else if (stroke.repeats > 0) {
                Hold(stroke.key, stroke.repeats);
            } else {
                Press(stroke.key);
            }
        }
        EXPECT_EQ(field_->text(), c.text) << c.what;
        EXPECT_EQ(field_->caretPosition(), c.caret) << c.what;
        EXPECT_EQ(changes_.size(), c.changes) << c.what << ": moving the caret fires nothing";
        // back() on an empty vector is undefined, and several rows expect no change at all.
        if (!changes_.empty()) EXPECT_EQ(changes_.back(), c.text) << c.what;
        // Ends the edit so that the next case can click into an unfocused field.
        Press(KeyCode::Return);
    }
}

TEST_F(InputFieldTest, TextSetByCodePutsTheCaretAtItsEnd) {
    Focus();
    Type("abcd");
    Press(KeyCode::Home);
    // Replaces the text while the field is focused with its caret at 0, which must jump to 2. The
    // later call with the same text leaves the caret where the arrow key put it.
    field_->SetText("xy");
    EXPECT_EQ(field_->caretPosition(), 2u);
    Press(KeyCode::LeftArrow);
    field_->SetText("xy");
    EXPECT_EQ(field_->caretPosition(), 1u) << "the same text changes nothing";
    field_->SetText("");
    EXPECT_EQ(field_->caretPosition(), 0u);
    Press(KeyCode::Backspace);
    Press(KeyCode::Delete);
    // Backspace and Delete on the empty field add nothing to this list, and neither does the
    // repeated "xy".
    EXPECT_EQ(changes_, (std::vector<std::string>{"abcd", "xy", ""}));
}

// Where the pen stands after `prefix` of `shown` in the field's Text (180 x 30, at the screen's x 110..290),
// measured apart from the field.
float PenX(const std::string& shown, const std::string& prefix, HorizontalAlignment alignment) {
    // Font and size stay at the request's defaults, so the result matches the field only while its
    // Text uses the same ones.
    TextRequest request;
    request.text = shown;
    const float width = TextService::Measure(request)->preferredWidth;
    request.text = prefix;
    const float before = TextService::Measure(request)->preferredWidth;
    const float lineStart = alignment == HorizontalAlignment::Left    ? 0.0f
                            : alignment == HorizontalAlignment::Right ? std::floor(180.0f - width)
                                                                      : std::floor((180.0f - width) * 0.5f);
    return 110.0f + lineStart + before;
}

TEST_F(InputFieldTest, TheCaretBarStandsAtThePenPositionOfTheShownText) {
    struct Case {
        const char* what;
        bool password;
        HorizontalAlignment alignment;
        std::string typed;
        // Presses of the left arrow after typing. The prefix field below is what then remains
        // before the caret: "mil" with 2 presses leaves "m".
        int lefts;
        std::string shown;
        std::string prefix;
    };
    const std::string check = "\xE2\x9C\x85";  // drawn with the fallback font
    const Case cases[] = {
        {"left-aligned", false, HorizontalAlignment::Left, "ab", 1, "ab", "a"},
        {"across fonts", false, HorizontalAlignment::Left, "W" + check + "i", 1, "W" + check + "i",
         "W" + check},
        {"centred, at the end", false, HorizontalAlignment::Centre, "Wide", 0, "Wide", "Wide"},
        {"right-aligned", false, HorizontalAlignment::Right, "mil", 2, "mil", "m"},
        {"password asterisks", true, HorizontalAlignment::Left, "iiW", 1, "***", "**"},
        {"empty, left", false, HorizontalAlignment::Left, "", 0, "", ""},
        {"empty, centred", false, HorizontalAlignment::Centre, "", 0, "", ""},
    };
    // The line height of a plain "a" is expected in every case, including the empty field and the
    // line with a fallback glyph, so the caret's height must not depend on the content.
    TextRequest one;
    one.text = "a";
    const TextLine line = TextService::Measure(one)->lines.at(0);
    // A colour of its own shows that the caret takes the text's colour, even when there is no text
    // to draw.
    field_->textComponent->color = Color::Red;
    for (const Case& c : cases) {
        field_->SetText("");
        field_->password = c.password;
        // Top alignment puts the line at the upper edge of the rect, 150 - 15 = 135, which is the
        // y checked below.
        field_->textComponent->SetAlignment(c.alignment, VerticalAlignment::Top);
        Focus();
        Type(c.typed);
        for (int i = 0; i < c.lefts; ++i)
            Press(KeyCode::LeftArrow);
        ASSERT_EQ(field_->textComponent->text(), c.shown) << c.what;

        const std::optional<UiQuad> caret = CaretQuad();
        ASSERT_TRUE(caret) << c.what;
        EXPECT_NEAR(caret->corners[0].x, PenX(c.shown, c.prefix, c.alignment), 1e-3f) << c.what;
        EXPECT_NEAR(caret->corners[0].y, 135.0f, 1e-3f) << c.what << ": the top of the text's line";
        EXPECT_NEAR(caret->corners[3].y - caret->corners[0].y, line.height, 1e-3f) << c.what;
        EXPECT_EQ(caret->color, Color::Red) << c.what;
        Press(KeyCode::Return);
        EXPECT_FALSE(CaretQuad()) << c.what << ": no caret once the edit ends";
    }
}

TEST_F(InputFieldTest, TheCaretLiesBetweenThePensOfItsNeighbours) {
    Focus();
    Type("ab");
    Press(KeyCode::LeftArrow);
    const std::optional<UiQuad> caret = CaretQuad();
    ASSERT_TRUE(caret);
    // The 2 unit bar may start no earlier than the pen after "a" and must end before the pen after
    // "b", so it never reaches past the character it stands in front of.
    EXPECT_GE(caret->corners[0].x, PenX("ab", "a", HorizontalAlignment::Left) - 1e-3f);
    EXPECT_LE(caret->corners[1].x, PenX("ab", "ab", HorizontalAlignment::Left));
}

TEST_F(InputFieldTest, AClickPutsTheCaretAtTheNearestCharacterEdge) {
    field_->SetText("abcd");
    Focus();
    Type("!");
    EXPECT_EQ(field_->text(), "abcd!") << "a click past the end: the caret at the end";

    // One unit past the edge between "b" and "c" is still nearest to that edge, so the "X" goes
    // there. The field is already focused, and the click only moves its caret.
    system_->QueueClick({PenX("abcd!", "ab", HorizontalAlignment::Left) + 1.0f, 150});
    Step();
    Type("X");
    EXPECT_EQ(field_->text(), "abXcd!");

    Press(KeyCode::Return);  // the edit ends; the next click both focuses and places
    ASSERT_FALSE(field_->isFocused());
    // One unit inside the text's left edge at 110, so the nearest character edge is the start of
    // the line.
    system_->QueueClick({111, 150});
    Step();
    ASSERT_TRUE(field_->isFocused());
    Type("<");
    EXPECT_EQ(field_->text(), "<abXcd!");
}

TEST_F(InputFieldTest, TheCaretBlinksInRealTimeAndShowsSolidAfterEachKey) {
    EXPECT_FALSE(CaretQuad()) << "not focused";
    Focus();
    Type("ab");
    // The steps add up from the last key: the caret is looked at after about 0.2, 0.7, 1.2 and 1.7
    // seconds, and is expected on, off, on and off.
    StepSeconds(0.2);
    EXPECT_TRUE(CaretQuad());
    StepSeconds(0.5);
    EXPECT_FALSE(CaretQuad()) << "0.7 s after the last key";
    StepSeconds(0.5);
    EXPECT_TRUE(CaretQuad()) << "on again after a whole period";
    StepSeconds(0.5);
    EXPECT_FALSE(CaretQuad());
    // Pressed while the caret is in its hidden phase, so seeing it straight afterwards proves the
    // restart.
    Press(KeyCode::LeftArrow);
    EXPECT_TRUE(CaretQuad()) << "a caret move restarts the blink";

    Time::SetTimeScale(0.0f);
    StepSeconds(0.7);
    EXPECT_FALSE(CaretQuad()) << "a paused game's caret still blinks";
    Press(KeyCode::End);
    EXPECT_TRUE(CaretQuad()) << "even a key that moves nothing restarts it";
    // The time scale belongs to the engine, not to this fixture, so the test puts it back to
    // normal speed before it ends.
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace EngineTest
