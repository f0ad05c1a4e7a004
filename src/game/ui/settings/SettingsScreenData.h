#pragma once
#include <string>
#include <string_view>

/// The sound and music state that the settings and pause screens show, following the device preferences
/// "IsSound" and "IsMusic" (0 or absent on, anything else off).
class SettingsScreenData {
public:
    static inline bool IsSoundOn = true;
    static inline bool IsMusicOn = true;

    /// Reads both flags from the preferences again.
    static void UpdateGameObj();
    /// Flips a setting between on (0) and off (1); any other value is left as it is.
    static void TogglePreference(std::string_view key);
    /// Puts the text on the system clipboard.
    static void CopyToClipboard(const std::string& text);
    /// The device id the player quotes to support.
    static const std::string& UniqueID();
};
