#pragma once
#include <string>
#include <string_view>

/// What the save layer needs from the rest of the game: the log, analytics and the live-event manager's
/// progression. The facade that owns the save system answers it and outlives it.
class SaveEnvironment {
public:
    virtual ~SaveEnvironment() = default;

    /// The developer log line (the game's ordinary log).
    virtual void Log(std::string_view text) = 0;
    /// An error or warning of the engine's console.
    virtual void LogError(std::string_view text) = 0;
    virtual void LogWarning(std::string_view text) = 0;
    /// An analytics event with one information text.
    virtual void FireEvent(std::string_view name, std::string_view info) = 0;

    /// The live-event manager's player progression as its JSON text.
    virtual std::string GetProgressionString() = 0;
    /// Empties the progression list and, for a non-empty text, refills it from the text.
    virtual void SetProgressionString(const std::string& text) = 0;
    virtual void ResetPlayerProgression() = 0;
};
