// Loads authored content: JSON files below a root folder (by default the source tree's assets/, from the
// KESTRUN_ASSETS_DIR compile definition). Each file is read and parsed once and then served from a cache;
// files that fail to load are not cached, so a fixed file loads on the next try.
//
// Files are named by paths relative to the root ("levels/level_3.json"); messages show them under the
// root folder's name ("assets/levels/level_3.json"). References and readers handed out stay valid until
// ClearCache or SetRoot. Main thread only.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/content/content_reader.h"

namespace Engine {

class ContentLibrary {
public:
    // Also clears the cache: cached documents belong to the old root.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The parsed document; throws ContentError when the file is missing or not valid JSON, or when the
    // path is absolute or leads out of the root ("../x.json").
    static const nlohmann::json& Load(std::string_view relativePath);
    // The document in `text` as Load parses a file's bytes, uncached; throws ContentError naming
    // relativePath when the text is not valid JSON.
    static nlohmann::json Parse(const std::string& text, std::string_view relativePath);
    // A reader over the loaded document that names the file in its errors.
    static ContentReader Read(std::string_view relativePath);

    static void ClearCache();

    // How messages name a content file.
    static std::string DisplayName(std::string_view relativePath);
};

}  // namespace Engine
