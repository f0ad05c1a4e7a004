#pragma once
#include <string>
#include <string_view>

namespace platform {

/// The device's persistent key-value store of integers, floats and texts. A key holds one value; setting it with
/// another type replaces it. A getter of the wrong type answers its default. Changes are held in memory until
/// Save, which the frame loop calls at the end of every frame and at quit.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes the changes, if any. Throws PlatformError when the file cannot be written; the values stay in memory.
    virtual void Save() = 0;
};

} // namespace platform
