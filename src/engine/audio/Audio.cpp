/*
 * Plays sounds and music through SDL_mixer, with everything kept in one AudioState shared by the
 * static methods. Open must succeed before anything plays; until then the play calls do nothing,
 * while volumes, mute and pause are remembered. Sounds are loaded once into a cache and played on
 * mixer channels, each play marked with a serial number so that an old id can't touch a newer
 * sound. Music is a single separate stream, loaded anew for each track.
 */
#include "engine/audio/Audio.h"

#include "base/Errors.h"
#include "base/Maths.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace {
struct AudioState {
    std::filesystem::path folder;
    bool open = false;
    // Owns the loaded sounds until Close; a null entry is a file that could not be read.
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    Mix_Music* music = nullptr;
    std::string musicName;
    // For each channel, the serial of the sound last started on it; 0 means none yet.
    std::vector<unsigned> serials;
    // The volume each sound was played with, before the overall sound volume is applied.
    std::vector<float> channelVolumes;
    unsigned nextSerial = 1;
    float musicVolume = 1;
    float soundVolume = 1;
    bool muted = false;
    bool paused = false;
};
AudioState& State() {
    static AudioState s;
    return s;
}

/// Whether the machine shows any way to sound: a sound card, or a sound server's socket. Without one, trying the
/// real drivers only fills the terminal with their complaints.
bool MaySound() {
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return true;
    // With an error code, a path that can't be examined counts as absent instead of throwing.
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error)) return true;
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR"))
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, error)) return true;
    return false;
}

/// Opens the mixer in mono, the layout of every sound the content build makes, whatever the device's own: a sound is
/// then held as its file has it, not at twice its size in stereo, and SDL spreads the mix over the device's channels.
bool OpenMixer() {
    // Only the rate may differ from the request; loaded sounds are converted to the rate the
    // device opened with.
    return Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 1, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0;
}

bool OpenDevice() {
    if (MaySound()) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer()) return true;
        // SDL picks its driver when the subsystem starts, so it must be shut down before the dummy
        // driver can be chosen.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // No sound device: mix into SDL's dummy device, so that everything plays, silently.
    std::fprintf(stderr, "pantrova: no sound device was found; the game plays silently.\n");
    // The last argument overwrites a driver already named in the environment, which has just
    // failed to open.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer()) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Looks on disk at each call; .wav wins when both files exist, and an empty path means neither
// does.
std::filesystem::path FileOf(std::string_view name) {
    for (const char* ext : {".wav", ".ogg"}) {
        auto p = State().folder / (std::string(name) + ext);
        if (std::filesystem::exists(p)) return p;
    }
    return {};
}

// Maps 0..1 to the mixer's 0..128: 0.5 gives 64, and 1.7 is clamped to 128.
int MixVolume(float v) {
    return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME));
}

// Mute sends 0 to the mixer but leaves the stored volumes alone, so unmuting restores them. A
// sound played at 0.5 under a sound volume of 0.5 gets 0.25, which is 32.
void ApplyVolumes() {
    auto& s = State();
    if (!s.open) return;
    Mix_VolumeMusic(s.muted ? 0 : MixVolume(s.musicVolume));
    for (std::size_t c = 0; c < s.channelVolumes.size(); ++c)
        Mix_Volume(static_cast<int>(c), s.muted ? 0 : MixVolume(s.soundVolume * s.channelVolumes[c]));
}

Mix_Chunk* Chunk(std::string_view name) {
    auto& s = State();
    if (auto it = s.chunks.find(name); it != s.chunks.end()) return it->second;
    auto file = FileOf(name);
    if (file.empty()) {
        LogError("Sound \"" + std::string(name) + "\" is missing from the audio folder");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) LogError("Sound \"" + std::string(name) + "\" can't be read: " + Mix_GetError());
    // A failed load is stored too, so its error is logged once. A missing file returned earlier
    // without an entry and is looked for again next time.
    s.chunks.emplace(std::string(name), chunk);
    return chunk;
}
} // namespace

void Audio::Open(std::filesystem::path audioFolder) {
    auto& s = State();
    s.folder = std::move(audioFolder);
    if (s.open) return;
    s.open = OpenDevice();
    if (!s.open) return;
    int channels = Mix_AllocateChannels(32);
    // Sized by the count the mixer really allocated. Serials restart at 0 here but `nextSerial`
    // runs on, so ids from before a Close match nothing.
    s.serials.assign(channels, 0);
    s.channelVolumes.assign(channels, 1);
    // Volumes set before the device opened were only stored; they reach the mixer now.
    ApplyVolumes();
}

void Audio::Close() {
    auto& s = State();
    if (!s.open) return;
    // Playback halts first, then chunks and music are freed, and the mixer closes last, since they
    // must be freed while it is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : s.chunks)
        if (chunk) Mix_FreeChunk(chunk);
    s.chunks.clear();
    if (s.music) Mix_FreeMusic(s.music);
    s.music = nullptr;
    s.musicName.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool Audio::Silent() {
    return !State().open;
}

bool Audio::Exists(std::string_view name) {
    return !FileOf(name).empty();
}

void Audio::Preload(std::string_view name) {
    auto& s = State();
    // Checking the file here keeps a missing sound quiet, where Chunk would log an error.
    if (!s.open || name.empty() || s.chunks.contains(name) || FileOf(name).empty()) return;
    Chunk(name);
}

SoundPlay Audio::PlaySound(std::string_view name, float volume, bool loop) {
    auto& s = State();
    if (!s.open) return {};
    Mix_Chunk* chunk = Chunk(name);
    if (!chunk) return {};
    // -1 asks for any free channel; when all are busy the call fails and the sound is dropped. For
    // loops, -1 is endless and 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(s.serials.size())) return {};
    s.channelVolumes[channel] = volume;
    // The channel still has the volume of its previous sound, so it is set for each play.
    Mix_Volume(channel, s.muted ? 0 : MixVolume(s.soundVolume * volume));
    // A sound started during a pause is held at once and goes on with the others at
    // SetPaused(false).
    if (s.paused) Mix_Pause(channel);
    // Makes older ids for this channel stale: once serial 8 starts on channel 3, stopping {3, 7}
    // does nothing.
    s.serials[channel] = s.nextSerial++;
    return {channel, s.serials[channel]};
}

// A paused sound still counts as playing, because Mix_Playing ignores pauses.
bool Audio::IsPlaying(const SoundPlay& play) {
    auto& s = State();
    return s.open && play.channel >= 0 && play.channel < static_cast<int>(s.serials.size()) &&
           s.serials[play.channel] == play.serial && Mix_Playing(play.channel);
}

void Audio::StopSound(const SoundPlay& play) {
    if (IsPlaying(play)) Mix_HaltChannel(play.channel);
}

void Audio::PlayMusic(std::string_view name, bool loop) {
    auto& s = State();
    // The name alone is not enough: a track that has ended by itself is started again.
    if (!s.open || (s.musicName == name && Mix_PlayingMusic())) return;
    auto file = FileOf(name);
    if (file.empty()) {
        LogError("Music \"" + std::string(name) + "\" is missing from the audio folder");
        return;
    }
    // Comes after the file check, so a missing track leaves the current music playing; an
    // unreadable one leaves silence.
    StopMusic();
    s.music = Mix_LoadMUS(file.string().c_str());
    if (!s.music) {
        LogError("Music \"" + std::string(name) + "\" can't be read: " + Mix_GetError());
        return;
    }
    s.musicName = std::string(name);
    // Music counts plays, so 1 means once here, unlike the 0 used for sounds.
    Mix_PlayMusic(s.music, loop ? -1 : 1);
    if (s.paused) Mix_PauseMusic();
}

void Audio::StopMusic() {
    auto& s = State();
    if (!s.open || !s.music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(s.music);
    s.music = nullptr;
    s.musicName.clear();
}

// The name stays after a track ends by itself; the reference shows later changes by PlayMusic and
// StopMusic.
const std::string& Audio::CurrentMusic() {
    return State().musicName;
}

void Audio::SetMusicVolume(float volume) {
    State().musicVolume = Clamp01(volume);
    ApplyVolumes();
}
void Audio::SetSoundVolume(float volume) {
    State().soundVolume = Clamp01(volume);
    ApplyVolumes();
}
float Audio::MusicVolume() {
    return State().musicVolume;
}
float Audio::SoundVolume() {
    return State().soundVolume;
}
void Audio::SetMuted(bool muted) {
    State().muted = muted;
    ApplyVolumes();
}
bool Audio::Muted() {
    return State().muted;
}

void Audio::SetPaused(bool paused) {
    auto& s = State();
    // Stored even while closed, so whatever plays after Open starts held.
    s.paused = paused;
    if (!s.open) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}
bool Audio::Paused() {
    return State().paused;
}
