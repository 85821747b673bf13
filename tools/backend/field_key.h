#pragma once

#include <filesystem>
#include <string>

namespace Backend {

// The 32-byte key of the field cipher the game and the backend share, kept in `field.key` as 64
// hexadecimal digits and a newline. Made at first start from RAND_bytes and reused after; anything else
// in the file is an error (BackendSetupError), so a damaged key is never swapped for a new one quietly.
class FieldKey {
public:
    static FieldKey LoadOrCreate(const std::filesystem::path& dataFolder);

    const std::filesystem::path& File() const { return file; }
    // The key as 64 lowercase hexadecimal digits.
    const std::string& Hex() const { return hex; }

private:
    FieldKey(std::filesystem::path file, std::string hex);

    std::filesystem::path file;
    std::string hex;
};

}  // namespace Backend
