// Small typed key-value store for settings and progress that must outlive the process. A key holds one
// type at a time: setting it with another type replaces it, and reading it as another type yields the
// fallback. Changes live in memory until Save() (explicit, reports failure) or Flush() (save only if
// something changed, for an orderly quit). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/platform_result.h"

namespace Engine {

class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    virtual PlatformResult Save() = 0;
    virtual PlatformResult Flush() = 0;
};

}  // namespace Engine
