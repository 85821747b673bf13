// Fixture for tests that measure with the real fonts: starts the text service with the default families,
// silences the console and captures the log. Helpers build requests and read a layout back as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/log/debug.h"
#include "engine/text/text_service.h"

namespace Engine {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        consoleWas_ = Debug::ConsoleEnabled();
        Debug::SetConsoleEnabled(false);
        const TextResult started = TextService::Init();
        ASSERT_TRUE(started.ok) << started.reason;
    }
    void TearDown() override { Debug::SetConsoleEnabled(consoleWas_); }

    static TextRequest Label(std::string text, int fontSize = 16) {
        TextRequest request;
        request.text = std::move(text);
        request.fontSize = fontSize;
        return request;
    }

    static TextRequest Rich(std::string text, int fontSize = 16) {
        TextRequest request = Label(std::move(text), fontSize);
        request.richText = true;
        return request;
    }

    // The text of one line, run after run.
    static std::string LineText(const TextLayout& layout, int line) {
        std::string text;
        for (const GlyphRun& run : layout.runs) {
            if (run.line == line) text += run.text;
        }
        return text;
    }

    LogCapture log_;

private:
    bool consoleWas_ = true;
};

}  // namespace Engine
