// The input field as a player and its owner see it: focus by click, typed text through the input layer,
// filters and limits on typed characters only, password masking, events and the placeholder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace EngineTest {
namespace {

using namespace Engine;

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = OverlayCanvas();
        GameObject* object = Panel("Field", canvas, {200, 40});
        object->AddComponent<Image>();
        field_ = object->AddComponent<InputField>();
        field_->textComponent = Panel("Text", object, {180, 30})->AddComponent<Text>();
        field_->placeholder = Panel("Placeholder", object, {180, 30})->AddComponent<Text>();
        field_->onValueChanged.AddListener([this](const std::string& s) { changes_.push_back(s); });
        field_->onEndEdit.AddListener([this](const std::string& s) { ends_.push_back(s); });
        Step();
    }
    void Focus() {
        system_->QueueClick({200, 150});  // the field's centre
        Step();
        ASSERT_TRUE(field_->isFocused());
    }
    void Type(const std::string& text) {
        Input::InjectText(text);
        Step();
    }
    void Press(KeyCode key) {
        Input::InjectKeyDown(key);
        Input::InjectKeyUp(key);
        Step();
    }
    EventSystem* system_ = nullptr;
    InputField* field_ = nullptr;
    std::vector<std::string> changes_;
    std::vector<std::string> ends_;
};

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
    const Case cases[] = {
        {ContentType::Standard, 0, "Hi there!", "Hi there!"},
        {ContentType::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},  // the limit counts characters, not bytes
        {ContentType::IntegerNumber, 0, "-12a-3.5", "-1235"},
        {ContentType::DecimalNumber, 0, "-1.2.3x", "-1.23"},
        {ContentType::Alphanumeric, 0, "a b_9!Z", "ab9Z"},
    };
    for (const Case& c : cases) {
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
    Type(
        "s\xC3\xA9"
        "cret");
    EXPECT_EQ(field_->text(),
              "s\xC3\xA9"
              "cret");
    EXPECT_EQ(field_->textComponent->text(), "******");
    EXPECT_FALSE(field_->placeholder->enabled());
    field_->SetText("");
    EXPECT_TRUE(field_->placeholder->enabled());
    EXPECT_EQ(field_->textComponent->text(), "");
}

}  // namespace
}  // namespace EngineTest
