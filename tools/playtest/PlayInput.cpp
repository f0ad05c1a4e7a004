// Taps, drags, the back key, the monkey and the autoplay: the runner's input, injected or through the window.
#include "playtest/PlayRunner.h"
#include "playtest/PlayRunnerParts.h"

#include "game/core/persistence/PartFile.h"
#include "game/kitchen/level/GameManager.h"

#include "platform/net/HttpClient.h"
#include "platform/services/ServiceControl.h"

#include "local/server/SqliteDatabase.h"
#include "playtest/PlaySave.h"
#include "playtest/PlayWorld.h"
#include "playtest/WindowInput.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include "base/Json.h"
#include "base/time/WallClock.h"
#include "engine/text/FontSet.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/TutorialDataHandler.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationConfiguration.h"
#include "game/core/remote/localization/LocalizeTypes.h"
#include "game/events/EventManager.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"

#include "playtest/Autoplay.h"
#include "playtest/Film.h"
#include "playtest/Stranger.h"
#include <algorithm>
#include <charconv>
#include <chrono>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

using play_runner::Fail;
using play_runner::SettleSave;

// With an extent of 1280, "25%" gives 320 and "25" gives 25. A word that is no finite number gives
// an empty result instead of a failure, which lets Tap go on to read it as a name. Values off the
// screen or below zero pass, as the offsets of a drag by name need.
std::optional<float> PlayRunner::Coordinate(const std::string& word, float extent) const {
    float v = 0;
    bool share = !word.empty() && word.back() == '%';
    if (!TryParseFloat(share ? word.substr(0, word.size() - 1) : word, v) || !std::isfinite(v)) return std::nullopt;
    return share ? v * extent / 100.0f : v;
}

float PlayRunner::NeedCoordinate(const std::string& word, float extent, const char* what) const {
    auto v = Coordinate(word, extent);
    if (!v) Fail(std::string(what) + " \"" + word + "\" is neither a number nor a share of the screen, as 25%");
    return *v;
}

// A missing word gives 0, which no written count can give, so "no count" stays distinct from "the
// first". The whole word must be digits: "2x" fails, and so does a number too large for an int.
int PlayRunner::Ordinal(const std::vector<std::string>& w, std::size_t at) const {
    if (w.size() <= at) return 0;
    int n = 0;
    auto [end, error] = std::from_chars(w[at].data(), w[at].data() + w[at].size(), n);
    if (error != std::errc() || end != w[at].data() + w[at].size() || n < 1)
        Fail("\"" + w[at] + "\" is not a count from 1, for the nth object of the name");
    return n;
}

// The order of the checks settles what a line means. "tap 50% 40%" is a point because both words
// parse, while "tap Card 2" falls through to the second object named Card. "again" is tested
// before names, so an object of that name needs "tap again 1".
void PlayRunner::Tap(const std::vector<std::string>& w) {
    if (w.size() == 3) {
        auto x = Coordinate(w[1], Screen::Width()), y = Coordinate(w[2], Screen::Height());
        if (x && y) {
            TapAt(*x, *y);
            return;
        }
    }
    if (w.size() == 2 && w[1] == "again") {
        if (!lastTap) Fail("there was no tap before to tap again");
        // lastTap is kept with y counted from the bottom, and TapAt flips y once more. On a screen
        // 800 high, a stored 600 is passed as 200 and becomes 600 again.
        TapAt(lastTap->x, Screen::Height() - lastTap->y);
        return;
    }
    if (w.size() != 2 && w.size() != 3) Fail("write it as: tap NAME, tap NAME N, tap X Y or tap again");
    TapScreen(play_world::TapPoint(w[1], Ordinal(w, 2)));
}

void PlayRunner::TapAt(float x, float y) {
    TapScreen(Vec2{x, Screen::Height() - y});
}

// The frame between press and release lets the game see the pointer held down, and the two after
// it let the game respond. Only taps that come through here can be repeated by "tap again"; those
// of Autoplay and Drag do not.
void PlayRunner::TapScreen(Vec2 point) {
    lastTap = point;
    Press(point);
    Frames(1);
    Release(point);
    Frames(2);
}

// The pause counts from the last press, so frames a script has already waited are part of it:
// after a press at frame 100 with a pause of 40, a call at frame 130 runs 10 more.
void PlayRunner::HumanPause() {
    if (!pace) return;
    while (framesRun - lastPressFrame < pauseFrames)
        Frames(1);
}

// Runs once for each press and draws the length of the pause that must pass before the next one.
// Without a pace the frame counters stay untouched, as nothing reads them then.
void PlayRunner::Pressed() {
    if (watch) watch->Tapped();
    if (!pace) return;
    lastPressFrame = framesRun;
    pauseFrames = pace->NextPauseFrames();
}

void PlayRunner::Press(Vec2 point) {
    Pressed();
    if (!window) {
        Input::PressPointer(0, point);
        return;
    }
    // The window is brought up to the present state before the click, so that what it shows
    // matches the scene the point was taken from.
    host.Screen().DrawFrame();
    host.Screen().Present();
    window->Press(point);
}

// Injected moves and releases must name pointer 0, the one Press put down. Neither calls Pressed,
// so a whole drag counts as one press.
void PlayRunner::Move(Vec2 point) {
    window ? window->Move(point) : Input::MovePointer(0, point);
}

void PlayRunner::Release(Vec2 point) {
    window ? window->Release(point) : Input::ReleasePointer(0, point);
}

void PlayRunner::PressBack(bool down) {
    // Only the key going down counts as a press; counting the release too would draw a second
    // pause for one use of the key.
    if (down) Pressed();
    if (window)
        down ? window->KeyDown("Escape") : window->KeyUp("Escape");
    else
        down ? Input::PressKey(Key::Escape) : Input::ReleaseKey(Key::Escape);
}

// Takes both ends with y counted from the top and flips them for the input. The 12 moves get a
// frame each, so a drag from x 0 to 120 advances 10 per frame, and the last move lands exactly on
// the end because t is then 1.
void PlayRunner::Drag(float x1, float y1, float x2, float y2) {
    const int steps = 12;
    auto at = [&](int i) {
        float t = static_cast<float>(i) / steps;
        return Vec2{x1 + (x2 - x1) * t, Screen::Height() - (y1 + (y2 - y1) * t)};
    };
    Press(at(0));
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        Move(at(i));
        Frames(1);
    }
    Release(at(steps));
    Frames(2);
}

void PlayRunner::Back() {
    PressBack(true);
    Frames(1);
    PressBack(false);
    Frames(2);
}

void PlayRunner::Autoplay(float seconds) {
    auto failure =
        autoplay::PlayLevel([this](int n) { Frames(n); },
                            [this](Vec2 point) {
                                // This uses Press and Release directly, so the player's taps leave
                                // lastTap alone and run only the one frame between them.
                                Press(point);
                                Frames(1);
                                Release(point);
                            },
                            seconds,
                            pace ? std::function<bool()>([this] { return framesRun - lastPressFrame >= pauseFrames; })
                                 : std::function<bool()>());
    // Printed before the failure is raised, so that a level that was not won still leaves its
    // summary.
    if (auto summary = autoplay::LevelSummary(); !summary.empty()) std::cout << "level summary: " << summary << "\n";
    if (failure) Fail(*failure);
}

void PlayRunner::Monkey(int taps) {
    for (int i = 0; i < taps; ++i) {
        // Of the 20 rolls, 0 goes back, 1 goes to the background, 2 and 3 drag, and the other 16
        // tap. With nothing to tap, those 16 drag as well.
        int roll = static_cast<int>(monkeyRandom() % 20);
        // Gathered anew each round, since the last action may have changed what is on the screen.
        auto targets = play_world::Tappables();
        if (roll == 0) {
            Back();
        } else if (roll == 1) {
            Background(static_cast<double>(monkeyRandom() % 30));
        } else if (roll <= 3 || targets.empty()) {
            auto coord = [&](float size) { return static_cast<float>(monkeyRandom() % static_cast<unsigned>(size)); };
            float w = Screen::Width(), h = Screen::Height();
            Drag(coord(w), coord(h), coord(w), coord(h));
        } else {
            Vec2 p = targets[monkeyRandom() % targets.size()];
            // The targets count y from the bottom, so y is flipped here to cancel the flip in
            // TapAt.
            TapAt(p.x, Screen::Height() - p.y);
        }
        Frames(static_cast<int>(monkeyRandom() % 30));
    }
}

// The time away passes as one jump of the clock, with no frame run while the game is minimised;
// the single frame at the end is the first the game gets after its return.
void PlayRunner::Background(double seconds) {
    if (seconds < 0) Fail("a time in the background can't be negative");
    Audio::SetPaused(true);
    Engine::SetMinimised(true);
    host.Clock().Advance(TimeSpan::FromSeconds(seconds));
    // The same shift goes into the carry, from which Resume sets the clock after a restart.
    // Without it, the next process would start earlier than this one had reached.
    carry.clockShiftTicks += TimeSpan::FromSeconds(seconds).Ticks();
    Engine::SetMinimised(false);
    Audio::SetPaused(false);
    Frames(1);
}
