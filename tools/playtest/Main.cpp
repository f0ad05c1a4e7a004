// pantrova-playtest: plays the real game from a text script, without a window and as fast as it can, or in a real
// window with the display's own mouse and keyboard.
// The first process reads the script and runs each stretch of it up to a restart or kill in a new
// process on the same data folder, so that a restart is what it is for the player.
#include "playtest/PlayRunner.h"
#include "playtest/PlayScript.h"

#include "app/GameLaunch.h"
#include "base/LogMessages.h"
#include "base/Random.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/host/GameHost.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/social/FacebookMain.h"

#include "local/server/LocalServer.h"
#include "local/services/LocalSignIn.h"
#include "platform/device/FileCredentialStore.h"
#include "platform/files/DiskFileStore.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {
constexpr int goOn = 10;

struct Settings {
    std::string script;
    std::string data;
    std::string shots = ".";
    std::string content;
    std::string size = "1920x1080";
    std::uint32_t seed = 1;
    std::string scene;
    // A level id (W01_C02_L051) the save starts at, set up by the first process.
    std::string level;
    // The run's copy of the served files, made by the first process.
    std::string served;
    std::string saveLog;
    // Every picture also lists the texts that have no room in their labels in one of the languages.
    bool fitLanguages = false;
    // The game's very first launch on a new save, with the chef's onboarding.
    bool firstLaunch = false;
    // The device's system language as a locale ("de", "ja_JP"); the machine's own when empty.
    std::string deviceLanguage;
    // Between the first process and the ones it starts.
    std::string lines;
    std::string carry;
    std::size_t from = 0;
    // The server that every installation of a run shares, when the script plays more than one.
    std::string backend;
    std::string serverRecords;
    // The game process talks to the first one on these descriptors: it names the installation to go on with,
    // and waits for "go" (or "quit").
    bool switchable = false;
    /// In a real window on the display, with its mouse and keyboard.
    bool window = false;
    /// As a stranger: a human pace, bubbles read before acting, and the stranger's checks on every frame.
    bool stranger = false;
};

constexpr int statusFd = 3, commandFd = 4;

/// A line from the descriptor without its newline; empty at its end.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1) {
        if (c == '\n') return line;
        line += c;
    }
    return line;
}
void WriteLine(int fd, const std::string& line) {
    std::string text = line + "\n";
    for (std::size_t done = 0; done < text.size();) {
        auto n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadAll(std::istream& in) {
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return ReadAll(in);
}
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::filesystem::path DefaultContent() {
    std::error_code error;
    auto bin = std::filesystem::canonical("/proc/self/exe", error).parent_path();
    return (bin / ".." / ".." / "content").lexically_normal();
}

/// A scene tried alone that does not ship with the build comes from the content network first, as the game's
/// loading screen fetches it: the catalog, then the scene's file into the cache. Throws when it can't be had.
void FetchServedScene(local::DesktopServices& services, const std::string& scene) {
    auto& delivery = services.ContentDelivery();
    auto pump = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 12000 && !done(); ++i) {
            services.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    // The content service's own start, which also lets the scene manager find downloaded scenes. The game's start-up
    // runs it before any kitchen opens, and a kitchen asks it for the next cuisine's download.
    bool loaded = false;
    AddressableService::Init([&] { loaded = true; });
    bool served = pump([&] { return loaded; });
    if (std::filesystem::exists(SceneLoader::ScenePath(scene))) return;
    if (!served || !delivery.HasKey(scene))
        throw std::runtime_error("the scene " + scene +
                                 " is neither in the build nor in the content network's catalog");
    std::optional<std::string> error;
    delivery.Download({scene}, [&](const platform::ContentDownload& done) { error = done.Error(); });
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): pump answers true only once there is an error text
    if (!pump([&] { return error.has_value(); }) || !error->empty())
        throw std::runtime_error("the scene " + scene + " did not download: " + error.value_or("no answer"));
}

/// A game process that crashes says where before it dies, so that a crash seen once in a long run of scripts can
/// be found: the signal and the crashing thread's frames go to standard error, then the signal does what it would.
void OnCrash(int signal) {
    char line[64];
    int n = std::snprintf(line, sizeof line, "the game process crashed with signal %d at:\n", signal);
    if (n > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(n));
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    // The handler was reset as it ran: the signal now ends the process as it would have.
    std::raise(signal);
}

void ReportCrashes() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers report a crash better themselves.
#else
    // The first backtrace loads what it needs, which a signal handler must not have to.
    void* frame = nullptr;
    (void)backtrace(&frame, 1);
    struct sigaction action{};
    action.sa_handler = OnCrash;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        sigaction(signal, &action, nullptr);
#endif
}

/// Plays lines[from...] in this process; answers the exit code.
int Play(const Settings& s) {
    ReportCrashes();
    // The game keeps its plain console lines off a release build's terminal (they go to its log file); the play
    // tool shows them, as the campaign reads the level results from them.
    LogMessages().Add([](std::string_view message, std::string_view, LogKind kind) {
        if (kind == LogKind::Plain) std::cout << message << "\n";
    });
    auto lines = LoadPlayLines(ReadFile(s.lines));
    PlayCarry carry = PlayCarry::Load(ReadFile(s.carry));
    HostOptions options;
    options.content = s.content;
    options.data = s.data;
    options.headless = !s.window;
    // Nobody looks at the frames in between: a frame is drawn for each picture and for the figures of stats, and
    // in a window before each press, so that the window shows what is pressed.
    options.drawEachFrame = false;
    char x = 0;
    if (std::sscanf(s.size.c_str(), "%d%c%d", &options.width, &x, &options.height) != 3 || x != 'x' ||
        options.width < 16 || options.height < 16) {
        std::cerr << "pantrova-playtest: the size \"" << s.size << "\" is not WIDTHxHEIGHT, such as 1920x1080.\n";
        return 2;
    }
    // The game reads the device's language from the locale: the first variable it looks at names it.
    if (!s.deviceLanguage.empty()) setenv("LANGUAGE", s.deviceLanguage.c_str(), 1);
    // Play is silent, and must not depend on the machine having a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // On a software OpenGL driver two drawing threads per game keep many parallel scripts from starving each
    // other; a real graphics card ignores this.
    setenv("LP_NUM_THREADS", "2", 0);
    Random::Seed(s.seed);
    std::size_t next = s.from;
    try {
        GameLaunch launch(
            options, s.served.empty() ? GameLaunch::DefaultServed(options.content) : std::filesystem::path(s.served),
            s.backend.empty() ? std::nullopt : std::optional<std::string>(s.backend),
            // A due reminder goes to a program that shows nothing, by the same way as to the desktop's.
            "true");
        PlayOptions play{s.shots, s.seed};
        play.served = s.served;
        play.content = options.content.string();
        play.servedSource =
            (s.served.empty() ? GameLaunch::DefaultServed(options.content) : std::filesystem::path(s.served)).string();
        play.saveLog = s.saveLog;
        play.control = &launch.Services().Control();
        play.http = &launch.Services().Http();
        play.analyticsLog = launch.Services().Reporting().AnalyticsLogPath();
        play.settleReports = [&launch] { launch.Services().Reporting().Settle(); };
        play.settlePreferences = [&launch] { launch.Services().SettlePreferences(); };
        play.attributionLog = launch.Services().Reporting().AttributionLogPath();
        if (launch.Services().RunsLocalServer())
            play.serverRecords = launch.Services().Data().PlatformPath() + "/server/records.sqlite";
        if (!s.serverRecords.empty()) play.serverRecords = s.serverRecords;
        play.switchable = s.switchable;
        play.window = s.window;
        play.fitLanguagesAtShots = s.fitLanguages;
        play.firstLaunch = s.firstLaunch;
        play.stranger = s.stranger;
        play.heldTokens = [] {
            return std::vector<std::string>{com::tarvo::qel::server::common::ServiceConfig::ConnectAccessToken,
                                            FacebookMain::FacebookAccessToken()};
        };
        play.push = [&launch](const std::string& title, const std::string& body, std::function<void(bool)> done) {
            launch.Services().Push().SendToSelf({title, body}, std::move(done));
        };
        play.logFolders = {launch.Services().Data().Path() + "/Logs",
                           launch.Services().Data().PlatformPath() + "/events"};
        play.notification = [&launch](int id, const std::string& state, const std::string& type) {
            auto& notifications = launch.Services().Notifications();
            const auto& held = state == "pending" ? notifications.Pending() : notifications.Delivered();
            auto found = held.find(id);
            if (found == held.end() || (state == "shown" && !found->second.shownOnDesktop)) return false;
            if (type.empty()) return true;
            for (const auto& [key, value] : found->second.notification.userData)
                if (key == "notification_type") return value == type;
            return false;
        };
        PlayRunner runner(launch.Host(), play, carry);
        if (!carry.appVersion.empty()) launch.RunAs(carry.appVersion);
        if (carry.openNotification >= 0) {
            launch.OpenFromNotification(carry.openNotification);
            carry.openNotification = -1;
        }
        try {
            launch.LaunchGame();
            if (!s.scene.empty()) {
                FetchServedScene(launch.Services(), s.scene);
                GameHost::SetStartScene(s.scene);
            }
            if (!s.level.empty() && s.from == 0) runner.StartAtLevel(s.level);
            runner.Settle();
        } catch (const std::exception& e) {
            std::cout << "the game failed to start: " << e.what() << "\n" << runner.Dump();
            return 1;
        }
        auto outcome = runner.Run(lines, next);
        WriteFile(s.carry, carry.Save());
        WriteFile(s.carry + ".next", std::to_string(next));
        // Another installation plays while this one waits, as a second phone beside the first.
        while (outcome == PlayRunner::Outcome::Device) {
            std::cout.flush();
            WriteLine(statusFd, "device " + runner.NextDevice());
            if (ReadLine(commandFd) != "go") {
                Engine::Close();
                return 0;
            }
            carry = PlayCarry::Load(ReadFile(s.carry));
            next = static_cast<std::size_t>(std::stoul(ReadFile(s.carry + ".next")));
            runner.Resume();
            outcome = runner.Run(lines, next);
            WriteFile(s.carry, carry.Save());
            WriteFile(s.carry + ".next", std::to_string(next));
        }
        switch (outcome) {
        case PlayRunner::Outcome::Device:
        case PlayRunner::Outcome::Done: return 0;
        case PlayRunner::Outcome::Failed: return 1;
        case PlayRunner::Outcome::Kill:
            std::cout.flush();
            // Dies without quitting: no quit handlers, no orderly shutdown.
            _exit(goOn);
        case PlayRunner::Outcome::Restart: Engine::Close(); return goOn;
        }
        return 1;
    } catch (const HostError& e) {
        std::cerr << "pantrova-playtest: " << e.what() << "\n";
        return 2;
    }
    return 1;
}

/// One installation of the game in a run: its data folder and, while it waits for another to play, its process.
struct Installation {
    std::string data;
    pid_t pid = 0;
    int status = -1;  // what the process says (read end)
    int command = -1; // what it is told (write end)
};

/// Starts the game process of the installation on s.data; false when it can't be started.
bool Spawn(const Settings& s, Installation& at) {
    std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<std::string> args{self,
                                  "--data",
                                  s.data,
                                  "--shots",
                                  s.shots,
                                  "--content",
                                  s.content,
                                  "--size",
                                  s.size,
                                  "--seed",
                                  std::to_string(s.seed),
                                  "--lines",
                                  s.lines,
                                  "--carry",
                                  s.carry,
                                  "--from",
                                  std::to_string(s.from),
                                  "--scene",
                                  s.scene,
                                  "--level",
                                  s.level,
                                  "--served",
                                  s.served,
                                  "--save-log",
                                  s.saveLog,
                                  "--backend",
                                  s.backend,
                                  "--server-records",
                                  s.serverRecords,
                                  "--device-language",
                                  s.deviceLanguage,
                                  "--switchable",
                                  "-"};
    if (s.window) args.insert(args.end() - 1, "--window");
    if (s.fitLanguages) args.insert(args.end() - 1, "--fit-languages");
    if (s.firstLaunch) args.insert(args.end() - 1, "--first-launch");
    if (s.stranger) args.insert(args.end() - 1, "--stranger");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int status[2], command[2];
    if (pipe2(status, O_CLOEXEC) != 0) return false;
    if (pipe2(command, O_CLOEXEC) != 0) {
        close(status[0]);
        close(status[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, status[1], statusFd);
    posix_spawn_file_actions_adddup2(&actions, command[0], commandFd);
    pid_t pid = 0;
    bool started = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(status[1]);
    close(command[0]);
    if (!started) {
        close(status[0]);
        close(command[1]);
        return false;
    }
    at.pid = pid;
    at.status = status[0];
    at.command = command[1];
    return true;
}

/// Waits for the installation's process to end; its exit code.
int Reap(Installation& at) {
    close(at.status);
    close(at.command);
    int status = 0;
    waitpid(at.pid, &status, 0);
    at = Installation{at.data};
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    std::cout << "the game process died from signal " << WTERMSIG(status) << "\n";
    return 1;
}

/// A new installation signs in with the test accounts of the first, as one player with a second phone.
void ShareAccounts(const std::string& from, const std::string& to) {
    try {
        std::filesystem::create_directories(to + "/.platform");
        platform::DiskFileStore source(from + "/.platform", platform::DiskFileStore::Access::Writable);
        platform::DiskFileStore target(to + "/.platform", platform::DiskFileStore::Access::Writable);
        platform::FileCredentialStore first(source, "credentials"), second(target, "credentials");
        for (const char* key : {local::LocalSocialNetwork::UserIdKey, local::LocalGamesSignIn::UserIdKey})
            if (auto id = first.Get(key)) second.Set(key, *id);
    } catch (const std::exception& e) {
        std::cout << "the accounts were not shared with the new installation: " << e.what() << "\n";
    }
}

/// Reads the script, then runs it stretch by stretch in new processes.
int Supervise(Settings s) {
    std::vector<PlayLine> lines;
    try {
        if (s.script == "-")
            lines = ReadPlayScript(ReadAll(std::cin), "-", std::filesystem::current_path());
        else
            lines = ReadPlayScriptFile(s.script);
    } catch (const std::exception& e) {
        std::cout << e.what() << "\n";
        return 1;
    }
    std::string temp = (std::filesystem::temp_directory_path() / "pantrova-play-XXXXXX").string();
    if (!mkdtemp(temp.data())) {
        std::cerr << "pantrova-playtest: can't make a temporary folder.\n";
        return 2;
    }
    bool freshData = s.data.empty();
    if (freshData) s.data = temp + "/data";
    s.lines = temp + "/script";
    // The script may change what the local server serves: it changes a copy.
    s.served = temp + "/served";
    std::error_code copyError;
    std::filesystem::copy(GameLaunch::DefaultServed(s.content), s.served, std::filesystem::copy_options::recursive,
                          copyError);
    if (copyError) {
        std::cerr << "pantrova-playtest: can't copy the served files: " << copyError.message() << "\n";
        return 2;
    }
    s.carry = temp + "/carry";
    WriteFile(s.lines, SavePlayLines(lines));
    WriteFile(s.carry, PlayCarry{}.Save());

    // Several installations share one server of their own, here; a single one keeps its server in its process.
    std::unique_ptr<local::LocalServer> shared;
    if (std::any_of(lines.begin(), lines.end(), [](const PlayLine& l) { return l.words[0] == "device"; })) {
        try {
            local::LocalServerOptions server;
            server.dataFolder = temp + "/shared";
            server.servedFolder = s.served;
            // The installations sign their accounts' tokens under the shared server's key, as a machine's setting.
            server.signInKey = local::SignInTokens::NewKey();
            setenv("PANTROVA_SIGN_IN_KEY", server.signInKey.c_str(), 1);
            std::filesystem::create_directories(server.dataFolder);
            shared = std::make_unique<local::LocalServer>(server);
            shared->Start();
        } catch (const std::exception& e) {
            std::cerr << "pantrova-playtest: can't start the shared server: " << e.what() << "\n";
            return 2;
        }
        s.backend = shared->BaseUrl();
        s.serverRecords = temp + "/shared/server/records.sqlite";
    }

    const std::string firstName = "first";
    std::map<std::string, Installation> installations{{firstName, Installation{s.data}}};
    std::string current = firstName;
    int code = 0;
    for (;;) {
        Installation& at = installations[current];
        if (at.data.empty()) {
            at.data = temp + "/devices/" + current;
            ShareAccounts(installations[firstName].data, at.data);
        }
        s.data = at.data;
        if (at.pid == 0) {
            if (!Spawn(s, at)) {
                std::cerr << "pantrova-playtest: can't start the game process.\n";
                code = 2;
                break;
            }
        } else {
            WriteLine(at.command, "go");
        }
        std::string said = ReadLine(at.status);
        if (said.starts_with("device ")) {
            s.from = static_cast<std::size_t>(std::stoul(ReadFile(s.carry + ".next")));
            current = said.substr(7);
            continue;
        }
        code = Reap(at);
        if (code != goOn) break;
        s.from = static_cast<std::size_t>(std::stoul(ReadFile(s.carry + ".next")));
    }
    // The installations still waiting quit as the player would close them.
    for (auto& [name, at] : installations)
        if (at.pid != 0) {
            WriteLine(at.command, "quit");
            Reap(at);
        }
    if (shared) shared->Stop();
    std::error_code ignored;
    if (!freshData) std::filesystem::remove_all(temp + "/data", ignored);
    std::filesystem::remove_all(temp, ignored);
    return code;
}
} // namespace

int main(int argc, char** argv) {
    // The device's time zone is universal time wherever the machine stands: the game's local hours (its daily
    // windows, its new day) follow the script's clock alone, so a script and seed give one run in any zone.
    setenv("TZ", "UTC", 1);
    tzset();
    CLI::App app{"Plays the game from a script: each line a step or an expectation."};
    Settings s;
    s.content = DefaultContent().string();
    app.add_option("SCRIPT", s.script, "the play script, or - to read standard input")->required();
    app.add_option("--data", s.data, "the data folder to play on (default: a fresh temporary one)");
    app.add_option("--shots", s.shots, "where pictures are written")->capture_default_str();
    app.add_option("--seed", s.seed, "the random seed")->capture_default_str();
    app.add_option("--size", s.size, "the screen size, WIDTHxHEIGHT")->capture_default_str();
    app.add_option("--content", s.content, "the game's built data folder")->capture_default_str();
    app.add_option("--scene", s.scene, "start in this scene instead of the game's first one, to try a scene alone");
    app.footer(GameLaunch::TestScenesHelp());
    app.add_option("--save-log", s.saveLog,
                   "after each frame that changed the save, add its fingerprint to this file (for kill tests)");
    app.add_option("--level", s.level,
                   "start the save at this level, such as W01_C02_L051: the cuisines before it and its earlier "
                   "levels count as won");
    app.add_flag("--window", s.window,
                 "play in a real window on the display, the taps and keys made by its own mouse and keyboard "
                 "(with xdotool), as a person would");
    app.add_flag("--fit-languages", s.fitLanguages,
                 "at every picture, also list each text of the open screens that has no room in its label in one "
                 "of the languages, as fit-languages list does, with the picture's name");
    app.add_flag("--first-launch", s.firstLaunch,
                 "play a new save's very first launch, where the chef is dressed and named before the story and the "
                 "first kitchen (without it, a new save's player has had that launch and the hub opens)");
    app.add_flag("--stranger", s.stranger,
                 "play as a stranger: a pause of one to three seconds before each tap, each bubble of a tour or "
                 "lesson read before it is acted on, and on every frame the checks that no two guests share a "
                 "seat, that the clock and patience stand still while a tour or lesson holds the screen, and "
                 "that nothing of a finished tour stays");
    app.add_option("--device-language", s.deviceLanguage,
                   "the device's system language, as a locale such as de or ja_JP, which a new player's game "
                   "starts in when it ships that language (default: the machine's own)");
    app.add_option("--served", s.served)->group("");
    app.add_option("--lines", s.lines)->group("");
    app.add_option("--carry", s.carry)->group("");
    app.add_option("--from", s.from)->group("");
    app.add_option("--backend", s.backend)->group("");
    app.add_option("--server-records", s.serverRecords)->group("");
    app.add_flag("--switchable", s.switchable)->group("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (!s.lines.empty()) return Play(s);
    return Supervise(s);
}
