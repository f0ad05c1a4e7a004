#pragma once

/// The player's two sound settings, integers in the device preferences: 0 or absent is on, any other value off.
/// The settings toggles write 1 for off and 0 for on; reactions to a toggle act only on those two values.
class AudioSettings {
public:
    static constexpr const char* soundKey = "IsSound";
    static constexpr const char* musicKey = "IsMusic";

    static int SoundValue();
    static int MusicValue();
    static bool SoundOn() { return SoundValue() == 0; }
    static bool MusicOn() { return MusicValue() == 0; }
};
