#include "backend/field_key.h"

#include <algorithm>
#include <cctype>

#include "backend/backend_error.h"
#include "backend/private_files.h"
#include "backend/random_text.h"

namespace Backend {
namespace {

constexpr std::size_t kKeyBytes = 32;

}  // namespace

FieldKey::FieldKey(std::filesystem::path file, std::string hex)
    : file(std::move(file)), hex(std::move(hex)) {}

FieldKey FieldKey::LoadOrCreate(const std::filesystem::path& dataFolder) {
    const auto file = dataFolder / "field.key";
    if (!std::filesystem::exists(file)) {
        const std::string hex = RandomText::Hex(kKeyBytes);
        PrivateFiles::Write(file, hex + "\n");
        return FieldKey(file, hex);
    }
    std::string text = PrivateFiles::Read(file);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!RandomText::IsHex(text, kKeyBytes * 2)) {
        throw BackendSetupError(file.string() + " is damaged: it must hold exactly 64 hexadecimal digits");
    }
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return FieldKey(file, text);
}

}  // namespace Backend
