#pragma once
#include "game/core/persistence/SaveEnvironment.h"

#include <string>

/// A save environment for tools that drive the save system on its own: nothing is logged or reported, and the player
/// progression the save keeps outside its parts lives in memory.
class QuietSaveEnvironment : public SaveEnvironment {
public:
    explicit QuietSaveEnvironment(std::string initialProgression = {}) : progression(std::move(initialProgression)) {}
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
    void LogWarning(std::string_view) override {}
    void FireEvent(std::string_view, std::string_view) override {}
    std::string GetProgressionString() override { return progression; }
    void SetProgressionString(const std::string& text) override { progression = text; }
    void ResetPlayerProgression() override { progression.clear(); }
    std::string progression;
};
