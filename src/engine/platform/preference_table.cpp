/*
 * Holds preferences of several types in one in-memory map. Typed getters go through Get and
 * setters through Put, the one place where text is checked before it enters. Each operation calls
 * BeforeAccess() before it looks at the table, and changes set changed_, which Flush reads to
 * decide whether Save is needed.
 */
#include "engine/platform/preference_table.h"

#include <string_view>

#include "engine/log/debug.h"

namespace Engine {
namespace {

// Structural UTF-8 check (no overlongs, no surrogates, nothing above U+10FFFF), as JSON output requires.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte's top bits give the length and its low bits start the code point: 0xC3
        // 0xA9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            // A continuation byte with no lead (0x80 to 0xBF) or a byte from 0xF8 up ends here.
            return false;
        }
        // Must precede the loop, which would otherwise read past the end of a cut-off sequence.
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by length: 0xC0 0x80 decodes to 0, below the two-byte minimum of 0x80, and is
        // refused as overlong.
        constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF) return false;
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;
        i += length;
    }
    return true;
}

}  // namespace

template <typename T>
T PreferenceTable::Get(const std::string& key, const T& fallback) {
    BeforeAccess();
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // No conversion between types: an int32_t 3 read through GetFloat gives the fallback.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return fallback;
}

void PreferenceTable::Put(const std::string& key, PreferenceValue value) {
    BeforeAccess();
    const std::string* text = std::get_if<std::string>(&value);
    // A refusal leaves both the key's earlier value and changed_ as they were.
    if (!IsValidUtf8(key) || (text != nullptr && !IsValidUtf8(*text))) {
        Debug::LogWarning("[Preferences] refused a key or string value that is not valid UTF-8");
        return;
    }
    // Replaces value and type together, and counts as a change even when the new value equals the
    // old.
    values_[key] = std::move(value);
    changed_ = true;
}

int32_t PreferenceTable::GetInt(const std::string& key, int32_t fallback) {
    return Get<int32_t>(key, fallback);
}
void PreferenceTable::SetInt(const std::string& key, int32_t value) {
    Put(key, value);
}
float PreferenceTable::GetFloat(const std::string& key, float fallback) {
    return Get<float>(key, fallback);
}
void PreferenceTable::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
std::string PreferenceTable::GetString(const std::string& key, const std::string& fallback) {
    return Get<std::string>(key, fallback);
}
void PreferenceTable::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool PreferenceTable::HasKey(const std::string& key) {
    BeforeAccess();
    return values_.count(key) != 0;
}

void PreferenceTable::DeleteKey(const std::string& key) {
    BeforeAccess();
    // Removing an absent key leaves changed_ alone, so it causes no save in Flush.
    if (values_.erase(key) != 0) changed_ = true;
}

void PreferenceTable::DeleteAll() {
    BeforeAccess();
    if (values_.empty()) return;
    values_.clear();
    changed_ = true;
}

PlatformResult PreferenceTable::Flush() {
    BeforeAccess();
    if (!changed_) return PlatformResult::Success();
    // A failed save is returned to the caller, which has to report it.
    return Save();
}

}  // namespace Engine
