#include "playtest/PlayRunner.h"
#include "game/core/persistence/PartFile.h"
#include "game/kitchen/level/GameManager.h"
#include "playtest/PlayRunnerParts.h"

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
#include <tuple>

using play_runner::Fail;
using play_runner::SettleSave;

namespace {
constexpr float frame = 1.0f / 60.0f;
constexpr double untilLimitSeconds = 120;
// The local server and the services answer in real time, which a slow build (the sanitizers) stretches over many
// more frames: a wait also lasts at least this long on the wall clock before it fails.
constexpr auto untilLimitRealTime = std::chrono::seconds(60);
/// A frame that takes longer than this in real time counts as the game hanging.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PANTROVA_PLAY_INSTRUMENTED 1
#endif
#endif
#ifdef PANTROVA_PLAY_INSTRUMENTED
// An instrumented build runs several times slower, and more so on a busy machine: its frames get more room.
constexpr double hangSeconds = 40;
#else
constexpr double hangSeconds = 10;
#endif

TimeSpan ParseShift(const std::string& word) {
    if (word.size() < 2) Fail("a clock shift is a number and a unit, as +75m or -2d");
    char unit = word.back();
    double amount = 0;
    if (!TryParseDouble(word.substr(0, word.size() - 1), amount))
        Fail("\"" + word + "\" is not a number followed by s, m, h or d");
    switch (unit) {
    case 's': return TimeSpan::FromSeconds(amount);
    case 'm': return TimeSpan::FromMinutes(amount);
    case 'h': return TimeSpan::FromHours(amount);
    case 'd': return TimeSpan::FromDays(amount);
    default: Fail("the unit of \"" + word + "\" is not s, m, h or d");
    }
}
} // namespace

// One line each: the clock shift, then "n 0|1" for the network, "s NAME MODE" per service, "a TEXT" per
// allowed error.
std::string PlayCarry::Save() const {
    std::string s = std::to_string(clockShiftTicks) + "\n";
    s += std::string("n ") + (networkOn ? "1" : "0") + "\n";
    for (auto& [name, mode] : services)
        s += "s " + name + " " + mode + "\n";
    for (auto& a : allowedErrors)
        s += "a " + a + "\n";
    if (!appVersion.empty()) s += "v " + appVersion + "\n";
    if (openNotification >= 0) s += "o " + std::to_string(openNotification) + "\n";
    return s;
}

PlayCarry PlayCarry::Load(const std::string& text) {
    PlayCarry c;
    std::istringstream in(text);
    std::string line;
    if (std::getline(in, line)) c.clockShiftTicks = std::stoll(line);
    while (std::getline(in, line)) {
        if (line.size() < 2) continue;
        std::string rest = line.substr(2);
        if (line[0] == 'n') c.networkOn = rest == "1";
        if (line[0] == 'a') c.allowedErrors.push_back(rest);
        if (line[0] == 'v') c.appVersion = rest;
        if (line[0] == 'o') c.openNotification = std::stoi(rest);
        if (line[0] == 's') {
            auto space = rest.find(' ');
            c.services.emplace_back(rest.substr(0, space), space == std::string::npos ? "" : rest.substr(space + 1));
        }
    }
    return c;
}

PlayRunner::PlayRunner(GameHost& host, PlayOptions options, PlayCarry& carry)
    : host(host), options(std::move(options)), carry(carry), monkeyRandom(this->options.seed) {
    // The game installs its own log hook when it starts; the watcher sees every message all the same.
    SetLogWatcher([this](std::string_view message, std::string_view) {
        std::lock_guard lock(errorsMutex);
        errors.emplace_back(message);
    });
    if (this->options.window) window = std::make_unique<WindowInput>(host.Screen().Window().Handle());
    if (this->options.stranger) {
        pace = std::make_unique<stranger::Pace>(this->options.seed);
        watch = std::make_unique<stranger::Watch>();
    }
    Resume();
}

void PlayRunner::Resume() {
    // The same seed gives the same run: the wall clock starts at one moment and moves with the frames.
    host.Clock().Freeze(DateTime(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc) + TimeSpan(carry.clockShiftTicks));
    // The services are as the script left them before the restart.
    if (options.control)
        for (auto& [name, mode] : carry.services)
            options.control->Set(name, platform::ServiceControl::ParseMode(mode));
    if (options.http) options.http->SetNetworkEnabled(carry.networkOn);
}

PlayRunner::~PlayRunner() {
    SetLogWatcher({});
}

void PlayRunner::Settle() {
    host.Start();
    Frames(3);
}

void PlayRunner::StartAtLevel(const std::string& levelId) {
    // The save is read at the first frame, before any scene is there.
    Frames(1);
    StartAt(levelId);
}

void PlayRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Answers reach the game in the frame after their request whatever the server's speed, so that a script
        // and seed give one run; a request still unanswered after the limit arrives when it does.
        if (options.http) options.http->WaitForAnswers(std::chrono::seconds(5));
        auto start = std::chrono::steady_clock::now();
        host.Clock().Advance(TimeSpan::FromSeconds(frame));
        carry.clockShiftTicks += TimeSpan::FromSeconds(frame).Ticks();
        // In a window the mouse, the keys and the window's own events come from the display.
        if (window && !host.PumpEvents()) Fail("the window was closed");
        host.Frame(frame);
        PassFirstLaunch();
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frameSeconds += spent;
        ++framesRun;
        if (!options.saveLog.empty()) LogSave();
        if (film && film->Tick(frame)) {
            host.Screen().DrawFrame();
            film->Add(host.Screen().Capture());
        }
        CheckErrors();
        if (watch && checkingErrors)
            if (auto fault = watch->AfterFrame()) Fail(*fault);
        if (spent > hangSeconds) Fail("the game hung: one frame took " + ToText(static_cast<float>(spent)) + " s");
    }
}

// A new save's first launch dresses the chef before anything else. Most scripts start on a new save and are about
// what comes after, so their player has had that launch: this one, each after a restart and each start-up again
// after a sign-in is a later one, and the loading screen, which decides once start-up is done, opens the hub. A
// player who had that launch but is still on the first level is, as the game's own first launch marks it, no
// returning player to be welcomed back to the wardrobe; the onboarding still comes when the market opens, for a
// player who has not dressed the chef by then.
void PlayRunner::PassFirstLaunch() {
    if (options.firstLaunch) return;
    auto init = ProjectInitialization::instance;
    auto provider = DataProvider::instance.TryGet();
    if (init && !init->AllInitializationDone) firstLaunchPassed = nullptr;
    if (!init || !init->AllInitializationDone || !provider || firstLaunchPassed == init.TryGet()) return;
    firstLaunchPassed = init.TryGet();
    if (!UI::SceneSwitch::ifFirstTime) return;
    UI::SceneSwitch::ifFirstTime = false;
    int world = 0, cuisine = 0, level = 0;
    provider->GetLatestLevelID(world, cuisine, level);
    if (world == 0 && cuisine == 0 && level == 0 && provider->GetPlayer_PrefNew("pc_onboardState") <= 0 &&
        provider->GetPlayer_PrefNew("pc_UserExistWelcomeBack") < 1) {
        provider->SetPlayer_PrefNew("pc_UserExistWelcomeBack", 1);
        provider->SaveGameAsyncList({GameDataEnum::PREF_STORAGE});
    }
}

// The fingerprint is FNV-1a over each file's name, a newline, its size, a newline and its bytes, in name order: the
// save folder's part files, less the journal and temporaries of a save under way. Each line of the log holds the
// set's fingerprint, then each file's name and the fingerprint of that file alone, so that a check after a kill
// can tell a part from an earlier save. The set goes to "<log>.last" in the journal's layout, replaced by a rename,
// so that a kill leaves the one before or the one after. A save still being written by the save's worker thread is
// waited for first: the log lists only saves that are on disk whole.
void PlayRunner::LogSave() {
    SettleSave();
    auto& files = host.Data().Files();
    const std::string folder = "tarvo/save";
    auto fnv = [](std::uint64_t hash, std::string_view bytes) {
        for (unsigned char c : bytes)
            hash = (hash ^ c) * 1099511628211ull;
        return hash;
    };
    constexpr std::uint64_t Basis = 14695981039346656037ull;
    std::string set;
    std::ostringstream parts;
    parts << std::hex;
    for (const auto& name : files.ListFiles(folder)) {
        if (name == "saving.journal" || name.find(".tmp-") != std::string::npos) continue;
        auto bytes = files.Read(folder + "/" + name);
        if (!bytes) continue;
        std::string entry = name + "\n" + std::to_string(bytes->size()) + "\n" + *bytes;
        parts << " " << name << ":" << fnv(Basis, entry);
        set += entry;
    }
    std::uint64_t hash = fnv(Basis, set);
    if (hash == loggedSave) return;
    loggedSave = hash;
    std::string last = options.saveLog + ".last";
    {
        std::ofstream out(last + ".tmp", std::ios::binary);
        out << set;
    }
    std::filesystem::rename(last + ".tmp", last);
    std::ofstream(options.saveLog, std::ios::app) << std::hex << hash << parts.str() << "\n";
}

void PlayRunner::CheckErrors() {
    // What the launch logs waits for the script's first frame, so that allow-error lines at its top cover it.
    if (!checkingErrors) return;
    std::vector<std::string> seen;
    {
        std::lock_guard lock(errorsMutex);
        seen.swap(errors);
    }
    for (auto& e : seen) {
        bool allowed = false;
        for (auto& a : carry.allowedErrors)
            allowed = allowed || e.find(a) != std::string::npos;
        if (!allowed) Fail("an error was logged: " + e);
    }
}

float PlayRunner::Number(const std::string& word, const char* what) const {
    float v = 0;
    if (!TryParseFloat(word, v) || !std::isfinite(v)) Fail(std::string(what) + " \"" + word + "\" is not a number");
    return v;
}

PlayRunner::Outcome PlayRunner::Run(const std::vector<PlayLine>& lines, std::size_t& next) {
    Outcome outcome = RunLines(lines, next);
    // A film still rolling ends with the script, or with the process before a restart.
    try {
        EndFilm();
    } catch (const std::exception& e) {
        std::cout << "the film was not written: " << e.what() << "\n";
        return Outcome::Failed;
    }
    return outcome;
}

PlayRunner::Outcome PlayRunner::Try(const std::vector<PlayLine>& lines, std::size_t& next) {
    struct Quiet {
        bool& report;
        explicit Quiet(bool& r) : report(r) { report = false; }
        ~Quiet() { report = true; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    } quiet(reportFailures);
    return Run(lines, next);
}

PlayRunner::Outcome PlayRunner::RunLines(const std::vector<PlayLine>& lines, std::size_t& next) {
    checkingErrors = true;
    while (next < lines.size()) {
        const PlayLine& line = lines[next++];
        const std::string& command = line.words[0];
        if (command == "restart") return Outcome::Restart;
        if (command == "kill") {
            // A script's kill comes after what it played reached the disk, so that a run is the same every time;
            // kills while a save is being written are the soak's.
            SettleSave();
            if (options.settlePreferences) options.settlePreferences();
            return Outcome::Kill;
        }
        // The game quits and the next process runs as that version, as the player's game updated to it.
        if (command == "version" && line.words.size() == 2) {
            carry.appVersion = line.words[1] == "build" ? "" : line.words[1];
            return Outcome::Restart;
        }
        // The game quits and the next process opens as a click on that delivered reminder opens it.
        if (std::int64_t id = 0;
            command == "open-notification" && line.words.size() == 2 && TryParseInt64(line.words[1], id) && id >= 0) {
            carry.openNotification = static_cast<int>(id);
            return Outcome::Restart;
        }
        if (command == "device" && line.words.size() == 2 && options.switchable) {
            nextDevice = line.words[1];
            return Outcome::Device;
        }
        try {
            Execute(line);
        } catch (const std::exception& e) {
            if (!reportFailures) return Outcome::Failed;
            std::string picture =
                (std::filesystem::path(options.shots) / ("failed-" + std::filesystem::path(line.file).stem().string() +
                                                         "-" + std::to_string(line.number) + ".png"))
                    .string();
            std::cout << line.file << ":" << line.number << ": " << line.text << "\n  failed: " << e.what() << "\n";
            // The dump reads the same scene that just failed, which may fail again: the line's failure is what is
            // reported either way.
            try {
                std::cout << Dump();
            } catch (const std::exception& dump) {
                std::cout << "no dump: " << dump.what() << "\n";
            }
            try {
                std::filesystem::create_directories(options.shots);
                host.Screen().DrawFrame();
                host.Screen().SaveScreenshot(picture);
                std::cout << "picture: " << picture << "\n";
            } catch (const std::exception& shot) {
                std::cout << "no picture: " << shot.what() << "\n";
            }
            return Outcome::Failed;
        }
    }
    return Outcome::Done;
}

void PlayRunner::Execute(const PlayLine& line) {
    const auto& w = line.words;
    const std::string& c = w[0];
    auto need = [&](std::size_t n, const char* form) {
        if (w.size() != n) Fail(std::string("write it as: ") + form);
    };
    // A person looks before a tap: the screen is read after the pause, so a tap goes where things are then.
    if (c == "tap" || c == "tap-at" || c == "drag" || c == "back") HumanPause();
    if (c == "tap") {
        Tap(w);
    } else if (c == "tap-at") {
        if (w.size() != 2 && w.size() != 3) Fail("write it as: tap-at NAME, or tap-at NAME N");
        TapScreen(play_world::PlaceOf(w[1], Ordinal(w, 2)));
    } else if (c == "drag") {
        float width = Screen::Width(), height = Screen::Height();
        if (w.size() == 4) {
            // From where the object lies, by so much: what a finger there reaches takes the drag.
            Vec2 from = play_world::PlaceOf(w[1]);
            float x = from.x, y = height - from.y;
            Drag(x, y, x + NeedCoordinate(w[2], width, "x"), y + NeedCoordinate(w[3], height, "y"));
            return;
        }
        if (w.size() == 3) {
            // From one object to another, such as a page's corner across the book to the other corner.
            Vec2 from = play_world::PlaceOf(w[1]), to = play_world::PlaceOf(w[2]);
            Drag(from.x, height - from.y, to.x, height - to.y);
            return;
        }
        need(5, "drag X1 Y1 X2 Y2, drag NAME DX DY or drag NAME OTHER");
        Drag(NeedCoordinate(w[1], width, "x"), NeedCoordinate(w[2], height, "y"), NeedCoordinate(w[3], width, "x"),
             NeedCoordinate(w[4], height, "y"));
    } else if (c == "type") {
        if (w.size() < 2) Fail("write it as: type TEXT");
        std::string text = line.text.substr(line.text.find_first_of(" \t") + 1);
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        Input::TypeText(text);
        Frames(2);
    } else if (c == "back") {
        need(1, "back");
        Back();
    } else if (c == "touches") {
        need(2, "touches N");
        // N fingers down at once, apart along the middle of the screen, for a few frames.
        int n = static_cast<int>(Number(w[1], "fingers"));
        if (n < 1 || n > 10 || window) Fail("touches takes 1 to 10 fingers, and not in a window");
        for (int i = 0; i < n; ++i)
            Input::PressPointer(i + 1, Vec2{Screen::Width() * (i + 1.f) / (n + 1.f), Screen::Height() / 2.f});
        Frames(3);
        for (int i = 0; i < n; ++i)
            Input::ReleasePointer(i + 1, Vec2{Screen::Width() * (i + 1.f) / (n + 1.f), Screen::Height() / 2.f});
        Frames(2);
    } else if (c == "key") {
        need(2, "key NAME");
        // A digit names its key on the main row; other keys go by name (A, S, LeftAlt, X ...).
        Key key = Key::Count;
        std::string name = w[1].size() == 1 && w[1][0] >= '1' && w[1][0] <= '5' ? "Alpha" + w[1] : w[1];
        if (!TryParseEnum(name, key) || window)
            Fail("no key " + w[1] + " (a digit 1 to 5, a letter the game reads, LeftAlt)");
        Input::PressKey(key);
        Frames(1);
        Input::ReleaseKey(key);
        Frames(2);
    } else if (c == "wait") {
        need(2, "wait SECONDS");
        float s = Number(w[1], "seconds");
        if (s < 0) Fail("a wait can't be negative");
        Frames(static_cast<int>(std::lround(s * 60)));
    } else if (c == "if") {
        auto then = std::find(w.begin(), w.end(), "then");
        if (then == w.begin() + 1 || then == w.end() || then + 1 == w.end())
            Fail("write it as: if CONDITION then LINE");
        const std::string& inner = *(then + 1);
        if (inner == "if" || inner == "restart" || inner == "kill" || inner == "device" || inner == "include" ||
            inner == "version" || inner == "open-notification")
            Fail("\"" + inner + "\" can't follow then");
        // A person pauses before a tap and then looks whether there is anything to tap.
        if (inner == "tap" || inner == "tap-at" || inner == "drag" || inner == "back") HumanPause();
        if (!Holds(std::vector<std::string>(w.begin(), then), 1)) return;
        PlayLine rest = line;
        rest.words.assign(then + 1, w.end());
        rest.text = line.text.substr(line.text.find(" then ") + 6);
        Execute(rest);
    } else if (c == "expect") {
        if (w.size() < 2) Fail("write it as: expect CONDITION");
        if (!Holds(w, 1)) Fail("it does not hold");
    } else if (c == "until") {
        if (w.size() < 2) Fail("write it as: until CONDITION");
        Holds(w, 1); // a malformed condition fails at once
        auto started = std::chrono::steady_clock::now();
        for (int f = 0; !Holds(w, 1); ++f) {
            if (f >= untilLimitSeconds * 60 && std::chrono::steady_clock::now() - started >= untilLimitRealTime)
                Fail("still not true after 120 s");
            Frames(1);
        }
    } else if (c == "autoplay") {
        if (w.size() > 2) Fail("write it as: autoplay, or autoplay SECONDS to give up sooner");
        Autoplay(w.size() == 2 ? Number(w[1], "seconds") : 600);
    } else if (c == "buy-upgrades") {
        need(1, "buy-upgrades");
        for (const auto& line : autoplay::BuyUpgrades())
            std::cout << line << "\n";
        Frames(1);
    } else if (c == "event-level") {
        need(1, "event-level");
        auto manager = GameManager::instance;
        if (!manager || !manager->StartCurrentEventLevel())
            Fail("no live event level to start: the player is not inside an event, or its levels are all won");
        Frames(1);
    } else if (c == "monkey") {
        need(2, "monkey TAPS");
        Monkey(static_cast<int>(Number(w[1], "the number of taps")));
    } else if (c == "clock") {
        need(2, "clock +75m");
        TimeSpan shift = ParseShift(w[1]);
        host.Clock().Advance(shift);
        carry.clockShiftTicks += shift.Ticks();
        Frames(1);
    } else if (c == "background") {
        need(2, "background SECONDS");
        Background(Number(w[1], "seconds"));
    } else if (c == "service") {
        if (w.size() < 3) Fail("write it as: service NAME normal|fail|cancel|late SECONDS");
        std::string mode = w[2];
        for (std::size_t i = 3; i < w.size(); ++i)
            mode += " " + w[i];
        SetService(w[1], mode);
    } else if (c == "network") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) Fail("write it as: network on, or network off");
        SetNetwork(w[1] == "on");
    } else if (c == "push") {
        if (w.size() != 3) Fail("write it as: push TITLE BODY");
        Push(w[1], w[2]);
    } else if (c == "serve") {
        if (w.size() != 3) Fail("write it as: serve PATH FILE, or serve PATH nothing");
        Serve(line, w[1], w[2]);
    } else if (c == "allow-error") {
        if (w.size() < 2) Fail("write it as: allow-error TEXT");
        // One word is taken without its quotes; more words are taken as written.
        carry.allowedErrors.push_back(w.size() == 2 ? w[1] : line.text.substr(line.text.find_first_of(" \t") + 1));
    } else if (c == "delete") {
        need(2, "delete PATH");
        DeleteData(w[1]);
    } else if (c == "damage") {
        need(3, "damage PATH torn|empty|long|array|nested|outside");
        DamageData(w[1], w[2]);
    } else if (c == "level") {
        if ((w.size() != 2 && w.size() != 3) || (w.size() == 3 && w[2] != "before-avatar"))
            Fail("write it as: level W02_C04_L081, or level W02_C04_L081 before-avatar");
        StartAt(w[1], w.size() == 3);
    } else if (c == "event-screen") {
        if (w.size() > 2 || (w.size() == 2 && w[1] != "won")) Fail("write it as: event-screen, or event-screen won");
        ShowEventScreen(w.size() == 2);
    } else if (c == "story") {
        if (w.size() != 2 && w.size() != 4) Fail("write it as: story EPISODE, or story EPISODE CONVERSATION STARS");
        StartStoryAt(w[1], w.size() == 4 ? w[2] : "", w.size() == 4 ? w[3] : "");
    } else if (c == "achievement") {
        need(4, "achievement NAME TIER COUNT");
        SetAchievement(w[1], w[2], w[3]);
    } else if (c == "inside-event") {
        if (w.size() < 2 || w.size() > 4 || (w.size() == 4 && w[3] != "pass"))
            Fail("write it as: inside-event NAME [WON] [pass]");
        PutInsideEvent(w[1], w.size() > 2 ? w[2] : "0", w.size() == 4);
    } else if (c == "open-popup") {
        need(2, "open-popup NAME");
        OpenPopup(w[1]);
    } else if (c == "version") {
        Fail("write it as: version TEXT, or version build");
    } else if (c == "open-notification") {
        Fail("write it as: open-notification ID");
    } else if (c == "device") {
        if (w.size() != 2) Fail("write it as: device NAME");
        Fail("this game can't switch to another installation");
    } else if (c == "film") {
        if (w.size() == 2 && w[1] == "end") {
            if (!film) Fail("no film is rolling");
            EndFilm();
            return;
        }
        need(3, "film SECONDS NAME, or film end");
        float seconds = Number(w[1], "seconds");
        if (!(seconds > 0)) Fail("a film takes a picture every so many seconds, more than 0");
        EndFilm();
        std::filesystem::create_directories(options.shots);
        film = std::make_unique<Film>(seconds, (std::filesystem::path(options.shots) / (w[2] + ".png")).string());
    } else if (c == "shot") {
        need(2, "shot NAME");
        Shot(w[1]);
        if (options.fitLanguagesAtShots)
            for (const auto& misfit : play_world::LanguageMisfits(LanguagesToFit()))
                std::cout << "misfit " << misfit << " at " << w[1] << "\n";
    } else if (c == "fit-languages") {
        if (w.size() > 2 || (w.size() == 2 && w[1] != "list"))
            Fail("write it as: fit-languages, or fit-languages list");
        auto misfits = play_world::LanguageMisfits(LanguagesToFit());
        for (const auto& misfit : misfits)
            std::cout << "misfit " << misfit << "\n";
        // "list" only lists them, for a screen still being laid out.
        if (!misfits.empty() && w.size() == 1)
            Fail(ToText(static_cast<int>(misfits.size())) +
                 " texts do not fit their labels (listed above as key, language and label)");
    } else if (c == "dump") {
        std::cout << Dump();
    } else if (c == "stats") {
        std::cout << Stats();
    } else {
        Fail("there is no command \"" + c + "\"");
    }
}

const std::vector<play_world::LanguageTexts>& PlayRunner::LanguagesToFit() const {
    // Read once for the whole run: every language's file and the fonts it draws with.
    static std::vector<play_world::LanguageTexts> languages;
    static std::vector<std::unique_ptr<text::FontSet>> fonts;
    if (!languages.empty()) return languages;
    namespace fs = std::filesystem;
    const fs::path served = options.servedSource;
    const fs::path content = options.content;
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    auto manifest =
        FromJson<LocalizationConfiguration>(read(served / "cdn/common/localization/LocalizationManifest.json"));
    std::string englishFont;
    for (const auto& entry : manifest.languageData)
        if (entry.languageName == LanguageNames::English) englishFont = entry.fontAssetsPath;
    for (const auto& entry : manifest.languageData) {
        const std::string name = EnumName(entry.languageName);
        fs::path file = entry.isInBuild ? content / "text/Localization/Default/Common/UI" / (name + ".json")
                                        : served / "cdn/common/localization/Default/Common/UI" / (name + ".json");
        if (!fs::exists(file)) continue;
        play_world::LanguageTexts language{name, {}, nullptr};
        for (const auto& text : FromJson<std::vector<TranslatedStruct>>(read(file)))
            language.texts.emplace(text.localizeKey, text.localizeValue);
        auto chain = text::FontSet::GameFontFiles(content / "fonts");
        if (entry.fontAssetsPath != englishFont) {
            std::string font = entry.fontAssetsPath.substr(entry.fontAssetsPath.rfind('/') + 1) + ".ttf";
            chain.insert(chain.begin() + 1, served / "cdn/localization/fonts" / font);
        }
        auto set = std::make_unique<text::FontSet>();
        for (const auto& face : chain)
            set->Add(face);
        language.fonts = set.get();
        fonts.push_back(std::move(set));
        languages.push_back(std::move(language));
    }
    if (languages.empty()) Fail("no language file was found below " + served.string());
    return languages;
}

void PlayRunner::SetService(const std::string& name, const std::string& mode) {
    if (!options.control) Fail("this game has no local services to set");
    platform::ServiceMode parsed;
    try {
        parsed = platform::ServiceControl::ParseMode(mode);
    } catch (const std::invalid_argument&) {
        Fail("a service mode is normal, fail, cancel or late SECONDS, not \"" + mode + "\"");
    }
    options.control->Set(name, parsed);
    std::erase_if(carry.services, [&](const auto& entry) { return entry.first == name; });
    carry.services.emplace_back(name, mode);
    Frames(1);
}

void PlayRunner::Serve(const PlayLine& line, const std::string& path, const std::string& file) {
    if (options.served.empty()) Fail("this game serves no files of its own");
    std::filesystem::path relative(path);
    relative = relative.lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        Fail("a served path stays below the served folder: " + path);
    auto target = std::filesystem::path(options.served) / relative;
    std::error_code error;
    if (file == "nothing") {
        std::filesystem::remove(target, error);
    } else {
        auto source = std::filesystem::path(line.file).parent_path() / file;
        if (!std::filesystem::is_regular_file(source)) Fail("there is no file " + source.string());
        std::filesystem::create_directories(target.parent_path(), error);
        // "$DEVICE_ID" in a served file stands for the id of the installation playing, so that a record can name it.
        std::ifstream in(source, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string marker = "$DEVICE_ID";
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
            text.replace(at, marker.size(), UserDeviceInfo::Udid());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (error) Fail("can't change the served file " + path + ": " + error.message());
    Frames(1);
}

void PlayRunner::Push(const std::string& title, const std::string& body) {
    if (!options.push) Fail("this game has no push messages to send");
    auto taken = std::make_shared<std::optional<bool>>();
    options.push(title, body, [taken](bool ok) { *taken = ok; });
    for (int frame = 0; frame < 600 && !taken->has_value(); ++frame)
        Frames(1);
    if (!taken->value_or(false)) Fail("the backend did not take the push message");
}

void PlayRunner::SetNetwork(bool on) {
    if (!options.http) Fail("this game has no network to switch");
    options.http->SetNetworkEnabled(on);
    carry.networkOn = on;
    Frames(1);
}

void PlayRunner::EndFilm() {
    if (!film) return;
    auto ended = std::move(film);
    auto pictures = ended->Write();
    std::cout << "film: " << ended->Path() << ", " << pictures << " pictures\n";
}

void PlayRunner::Shot(const std::string& name) const {
    std::filesystem::create_directories(options.shots);
    host.Screen().DrawFrame();
    host.Screen().SaveScreenshot((std::filesystem::path(options.shots) / (name + ".png")).string());
}

std::string PlayRunner::Dump() const {
    return play_world::Dump();
}

std::string PlayRunner::Stats() const {
    // The draw calls are those of a frame drawn now.
    host.Screen().DrawFrame();
    long pages = 0, resident = 0;
    if (std::ifstream statm("/proc/self/statm"); statm) statm >> pages >> resident;
    int objects = 0;
    object_detail::ForEachObject(true, [&](Object&) {
        ++objects;
        return true;
    });
    int listeners = Engine::InputPhase().Count() + Engine::TweenPhase().Count() + Engine::DrawPhase().Count() +
                    Input::PointerPhase().Count() + SceneManager::SceneLoaded().Count();
    std::ostringstream s;
    s << "frames run: " << framesRun << "\n"
      << "mean frame cost: " << (framesRun ? frameSeconds * 1000 / framesRun : 0) << " ms\n"
      << "draw calls: " << host.Screen().Renderer().Stats().drawCalls << "\n"
      << "live objects: " << objects << "\n"
      << "routines: " << TheWorld().tasks.size() << "\n"
      << "listeners: " << listeners << "\n"
      << "memory: " << resident * 4096 / (1024 * 1024) << " MB\n";
    return s.str();
}
