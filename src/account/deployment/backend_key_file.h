// The field-cipher key file: exactly 64 hexadecimal digits (either case), optionally one trailing newline,
// nothing else. It is read into a small fixed buffer that is wiped afterwards; the key is lent to a
// consumer (the app hands it to AESEncryption::SetKey) only for the call. Messages name the file, never
// its content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Virelo {

class BackendKeyFile {
public:
    static constexpr std::size_t kKeySize = 32;
    // Takes the key (valid only during the call); false when it refuses it.
    using Consumer = std::function<bool(std::span<const std::uint8_t, kKeySize> key)>;

    // Why the file cannot serve as the key, or none.
    static std::optional<std::string> Check(const std::filesystem::path& file);
    // Reads and checks the key and lends it to the consumer; why not, or none.
    static std::optional<std::string> Read(const std::filesystem::path& file, const Consumer& consume);
};

}  // namespace Virelo
