// A fuzz input read as the content file `name`: parsed as the loader parses a file's bytes, then handed to
// `read` as a reader named like that file. A ContentError is the loader's answer to a bad file and ends the
// input quietly; anything else escaping is a fault the fuzzer reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "support/fuzz_process.h"

namespace Fuzz {

template <typename Read>
void ReadAsContent(const uint8_t* data, size_t size, std::string_view name, Read&& read) {
    try {
        const nlohmann::json document = Engine::ContentLibrary::Parse(std::string(Bytes(data, size)), name);
        read(Engine::ContentReader(document, Engine::ContentLibrary::DisplayName(name)));
    } catch (const Engine::ContentError&) {
    }
}

}  // namespace Fuzz
