// For tables of bad content: the read must stop with a ContentError whose message names the file and the
// place (a JSON path, or a fragment of the detail).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/content/content_error.h"

namespace EngineTest {

template <typename Read>
void ExpectContentError(Read&& read, std::string_view file, std::string_view where) {
    try {
        read();
        ADD_FAILURE() << "accepted";
    } catch (const Engine::ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file), std::string::npos) << message;
        EXPECT_NE(message.find(where), std::string::npos) << message;
    }
}

}  // namespace EngineTest
