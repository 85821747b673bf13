// The field-cipher key file: exactly 64 hexadecimal digits (either case), optionally one trailing newline,
// nothing else. It is read into a small fixed buffer that is wiped afterwards, and installed with
// AESEncryption::SetKey. Messages name the file, never its content.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Virelo {

class BackendKeyFile {
public:
    // Why the file cannot serve as the key, or none. Nothing is installed.
    static std::optional<std::string> Check(const std::filesystem::path& file);
    // Reads, checks and installs the key; why not, or none.
    static std::optional<std::string> Install(const std::filesystem::path& file);
};

}  // namespace Virelo
