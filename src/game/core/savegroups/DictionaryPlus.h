#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvane::SaveMechanismFramework {

/// Where the framework's messages go; any of them may be left empty.
struct GroupLog {
    std::function<void(std::string_view)> log;
    std::function<void(std::string_view)> warning;
    std::function<void(std::string_view)> error;

    void Log(std::string_view text) const {
        if (log) log(text);
    }
    void Warning(std::string_view text) const {
        if (warning) warning(text);
    }
    void Error(std::string_view text) const {
        if (error) error(text);
    }
};

struct KeyValuePairPlusSS {
    std::string _key;
    std::string _value;

    RECORD(KeyValuePairPlusSS, _key, _value)
};

/// A text-to-text map kept as a list of pairs in insertion order. Keys compare exactly; through Add and
/// UpdateValue a key occurs once.
class DictionaryPlusSS {
public:
    /// Keeps the old value and logs when the key is present.
    void Add(const std::string& key, const std::string& value, const GroupLog& log = {});
    /// The value of the first pair with the key; nothing (and a warning) without one.
    std::optional<std::string> Get(const std::string& key, const GroupLog& log = {}) const;
    /// Sets the first pair's value, or adds the pair.
    void UpdateValue(const std::string& key, const std::string& value, const GroupLog& log = {});
    /// The value, "" when the key is missing.
    bool TryGetValue(const std::string& key, std::string& value) const;
    bool ContainsKey(const std::string& key) const;
    bool ContainsValue(const std::string& value) const;
    void Remove(const std::string& key);
    void Clear() { _keyValuePairs.clear(); }
    int Count() const { return _keyValuePairs.Count(); }

    List<KeyValuePairPlusSS> _keyValuePairs;

    RECORD(DictionaryPlusSS, _keyValuePairs)

private:
    const KeyValuePairPlusSS* Find(const std::string& key) const;
};

} // namespace Kelvane::SaveMechanismFramework
