#pragma once
// A stranger at the game: a person who has never played it, taps at a human pace, reads each bubble of a tour or a
// lesson before acting on it and knows no more of a tour than what it shows. With it come the checks of what such a
// player must never meet, made on every frame.
#include "base/Maths.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace stranger {

/// The pause a person takes before each tap: one to three seconds of game time, drawn from the run's seed.
class Pace {
public:
    explicit Pace(std::uint32_t seed) : random(seed) {}
    /// The frames of the next pause.
    int NextPauseFrames();

private:
    std::mt19937 random;
};

/// A bubble of a tour or a lesson on screen: where it is drawn and the words it says.
struct Bubble {
    const void* id = nullptr;
    Vec2 center;
    std::string text;
};
/// The words of a tour or lesson on screen now, the topmost first; none when no such bubble is drawn.
std::optional<Bubble> ShownBubble();

/// Where a reader taps for the tour or lesson on screen: what its hand points at, while a hand shows (the reference
/// the tour's last hand step placed it on, the lesson's awaited station or guest, the booster a tour hands out);
/// none when no hand shows or what it points at is not drawn.
std::optional<Vec2> PointedAt();

/// The checks a stranger's run makes after every frame. Each names what it saw when it fails.
class Watch {
public:
    /// The reason of the first check that fails after this frame; none while all hold.
    std::optional<std::string> AfterFrame();
    /// Tells of a tap made now, for a bubble that must go at a tap.
    void Tapped();

private:
    std::optional<std::string> Seats();
    std::optional<std::string> StillWhileHeld();
    std::optional<std::string> NothingLeftOver();

    /// Where each guest stood after the last frame, and for how many frames it has stood there.
    struct Standing {
        Vec2 at;
        int frames = 0;
    };
    std::map<std::string, Standing> standing;
    /// Frames for which a tour or lesson has held the screen without a break; what held it.
    int heldFrames = 0;
    std::string heldBy;
    /// Frames checked, and the frame of the last tap with the bubble that showed then.
    std::int64_t frame = 0;
    std::int64_t tapFrame = 0;
    std::string tapOn;
    /// The level's clock and each guest's patience after the last frame.
    std::optional<float> clock;
    std::map<const void*, float> patience;
    /// Frames since no tour or lesson is under way, for each element of one that still shows.
    std::map<std::string, int> leftOver;
};

} // namespace stranger
