#pragma once

#include <filesystem>
#include <string>

namespace Backend {

// The data folder holds secrets (the TLS key, the field key, the tokens): the folder is 0700 and every
// file is written 0600 from its creation on, through a temporary file renamed over the old one so a kill
// never leaves half a file.
class PrivateFiles {
public:
    static void MakeFolder(const std::filesystem::path& folder);
    static void Write(const std::filesystem::path& file, const std::string& content);
    static std::string Read(const std::filesystem::path& file);
};

}  // namespace Backend
