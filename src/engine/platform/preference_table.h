// The in-memory half of every preferences store: a map from key to typed value plus a "changed since the
// last save" flag. Subclasses supply Save() and may load lazily in BeforeAccess(). Keys and strings must be
// valid UTF-8 (the file format is JSON); an invalid one is refused with a warning instead of poisoning every
// later save.
#pragma once

#include <map>
#include <string>

#include "engine/platform/i_preferences.h"
#include "engine/platform/preference_value.h"

namespace Engine {

class PreferenceTable : public IPreferences {
public:
    int32_t GetInt(const std::string& key, int32_t fallback = 0) override;
    void SetInt(const std::string& key, int32_t value) override;
    float GetFloat(const std::string& key, float fallback = 0.0f) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& fallback = "") override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    PlatformResult Flush() override;

protected:
    // Called before every read or write; lazy loaders fill values_ here.
    virtual void BeforeAccess() {}

    void MarkSaved() { changed_ = false; }
    bool Changed() const { return changed_; }

    std::map<std::string, PreferenceValue> values_;

private:
    template <typename T>
    T Get(const std::string& key, const T& fallback);
    void Put(const std::string& key, PreferenceValue value);

    bool changed_ = false;
};

}  // namespace Engine
