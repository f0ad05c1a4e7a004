/*
 * Reads the stored settings afresh on each call, so a changed preference counts at the next check.
 */
#include "game/ui/framework/presentation/audio/AudioSettings.h"

#include "game/core/foundation/GameServices.h"
#include "platform/prefs/Preferences.h"

int AudioSettings::SoundValue() {
    return GameServices::Preferences().GetInt(soundKey, 0);
}

int AudioSettings::MusicValue() {
    return GameServices::Preferences().GetInt(musicKey, 0);
}
