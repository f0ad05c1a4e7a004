/*
 * Keeps the shown sound and music flags in step with the audio settings and passes the clipboard
 * and device id calls through to their services.
 */
#include "game/ui/settings/SettingsScreenData.h"

#include "base/Errors.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/ui/framework/presentation/audio/AudioSettings.h"
#include "platform/device/Device.h"
#include "platform/prefs/Preferences.h"

void SettingsScreenData::UpdateGameObj() {
    IsSoundOn = AudioSettings::SoundOn();
    IsMusicOn = AudioSettings::MusicOn();
}

// The stored number changes here while IsSoundOn and IsMusicOn stay as they were until the next
// UpdateGameObj. An absent key reads as 0, so its first toggle stores 1.
void SettingsScreenData::TogglePreference(std::string_view key) {
    auto& prefs = GameServices::Preferences();
    int value = prefs.GetInt(key, 0);
    if (value == 0 || value == 1) prefs.SetInt(key, 1 - value);
}

void SettingsScreenData::CopyToClipboard(const std::string& text) {
    try {
        GameServices::Clipboard().SetText(text);
    } catch (const InvalidOperationError& e) {
        QelDebug::LogWarning(std::string("Nothing copied: ") + e.what());
    }
}

const std::string& SettingsScreenData::UniqueID() {
    return UserDeviceInfo::Udid();
}
