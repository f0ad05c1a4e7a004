#pragma once
#include "base/Handle.h"
#include "game/core/persistence/records/PrefStorage.h"

#include <functional>
#include <string>
#include <string_view>

/// Reads and writes the in-save preferences. Each key is used with one kind only; the store does not record the
/// kind. Setting a value does not save.
class GamePrefHandler {
public:
    using ErrorLog = std::function<void(std::string_view)>;

    /// Works on the given record, or on a new empty one. `logError` receives the lines of a key whose index lies
    /// past its kind's list.
    explicit GamePrefHandler(Shared<SaveSpace::PrefStorage> prefData = {}, ErrorLog logError = {});

    bool keyExists(const std::string& key) const;
    /// -1, "" and false for a missing key.
    int GetInt(const std::string& key);
    std::string GetString(const std::string& key);
    bool GetBool(const std::string& key);
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value);

    Shared<SaveSpace::PrefStorage> GetPrefStorage() const { return prefData; }
    Shared<SaveSpace::PrefStorage> GetSerialized() const { return prefData; }

private:
    template <class Values, class T>
    T Get(const std::string& key, Values& values, T fallback, std::string_view kind);
    template <class Values, class T>
    void Set(const std::string& key, Values& values, T value, std::string_view kind);
    void DropKey(const std::string& key, std::string_view kind);

    Shared<SaveSpace::PrefStorage> prefData;
    ErrorLog logError;
};
