#pragma once
#include <filesystem>
#include <string>
#include <string_view>

/// Identifies one playing sound, so that its owner can stop it; stale ids do nothing.
struct SoundPlay {
    int channel = -1;
    unsigned serial = 0;
};

/// The game's sound: music and one-shot sounds, found by name in the content folder's audio/
/// (audio/<name>.wav or .ogg). A machine without a sound device plays silently; so does a
/// process that never opened the service, such as a test.
class Audio {
public:
    /// Opens the sound device, falling back to a silent one. Calling it again changes the folder.
    static void Open(std::filesystem::path audioFolder);
    static void Close();
    /// True when no device could be opened, or none was asked for.
    static bool Silent();

    /// Plays a sound once (or looping); a missing sound logs an error and plays nothing.
    static SoundPlay PlaySound(std::string_view name, float volume = 1, bool loop = false);
    /// Reads a sound now, so that its first play does not read and convert it in that frame; nothing when it is
    /// held already, missing from the audio folder, or no device is open.
    static void Preload(std::string_view name);
    static void StopSound(const SoundPlay& play);
    static bool IsPlaying(const SoundPlay& play);
    /// Starts music, replacing what plays; the same music again keeps playing.
    static void PlayMusic(std::string_view name, bool loop = true);
    static void StopMusic();
    static const std::string& CurrentMusic();
    /// Whether a sound or music of that name is in the audio folder.
    static bool Exists(std::string_view name);

    /// Volumes are 0..1 and clamped; mute silences both without stopping them.
    static void SetMusicVolume(float volume);
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static float SoundVolume();
    static void SetMuted(bool muted);
    static bool Muted();
    /// Holds everything that plays, as when the game goes to the background.
    static void SetPaused(bool paused);
    static bool Paused();
};
