// Where the game keeps its own files (preferences, the fallback credential store). The folder is chosen
// once at start: an explicit override (`--data-dir`), else `$XDG_DATA_HOME/kestrun` (the XDG rules ignore
// a relative value), else `$HOME/.local/share/kestrun`, else the passwd entry's home. It is created
// lazily, owner-only, right before the first file is written into it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/platform_result.h"

namespace Engine {

class AppDataFolder {
public:
    // Pure resolution over the given inputs (null or empty means unset); empty result if nothing is known.
    static std::filesystem::path Resolve(const std::string& overridePath, const char* xdgDataHome,
                                         const char* home);
    // Resolve() over the process environment, with the passwd home as the last resort.
    static std::filesystem::path ResolveFromEnvironment(const std::string& overridePath);

    // Creates the folder and its missing parents with mode 0700. Folders that already exist keep their
    // mode: an override may point at a folder the user manages.
    static PlatformResult Ensure(const std::filesystem::path& folder);
    // Ensure(), then whether a file can be made in the folder: a probe file is created and removed at once.
    // The reason says what refused: "cannot create a file in /data: Read-only file system".
    static PlatformResult CheckWritable(const std::filesystem::path& folder);
};

}  // namespace Engine
