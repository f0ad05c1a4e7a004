// pantrova-playtest: plays the real game from a text script, without a window and as fast as it can.
// The first process reads the script and runs each stretch of it up to a restart or kill in a new
// process on the same data folder, so that a restart is what it is for the player.
#include "playtest/PlayRunner.h"
#include "playtest/PlayScript.h"

#include "app/GameLaunch.h"
#include "base/Random.h"
#include "engine/core/Engine.h"
#include "engine/host/GameHost.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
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
    // The run's copy of the served files, made by the first process.
    std::string served;
    std::string saveLog;
    // Between the first process and the ones it starts.
    std::string lines;
    std::string carry;
    std::size_t from = 0;
};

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

/// Plays lines[from...] in this process; answers the exit code.
int Play(const Settings& s) {
    auto lines = LoadPlayLines(ReadFile(s.lines));
    PlayCarry carry = PlayCarry::Load(ReadFile(s.carry));
    HostOptions options;
    options.content = s.content;
    options.data = s.data;
    options.headless = true;
    // Nobody looks at the frames in between: a frame is drawn for each picture and for the figures of stats.
    options.drawEachFrame = false;
    char x = 0;
    if (std::sscanf(s.size.c_str(), "%d%c%d", &options.width, &x, &options.height) != 3 || x != 'x' ||
        options.width < 16 || options.height < 16) {
        std::cerr << "pantrova-playtest: the size \"" << s.size << "\" is not WIDTHxHEIGHT, such as 1920x1080.\n";
        return 2;
    }
    // Play is silent, and must not depend on the machine having a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // On a software OpenGL driver two drawing threads per game keep many parallel scripts from starving each
    // other; a real graphics card ignores this.
    setenv("LP_NUM_THREADS", "2", 0);
    Random::Seed(s.seed);
    std::size_t next = s.from;
    try {
        GameLaunch launch(options, s.served.empty() ? GameLaunch::DefaultServed(options.content)
                                                    : std::filesystem::path(s.served));
        PlayOptions play{s.shots, s.seed};
        play.served = s.served;
        play.saveLog = s.saveLog;
        play.control = &launch.Services().Control();
        play.http = &launch.Services().Http();
        play.analyticsLog = launch.Services().Reporting().AnalyticsLogPath();
        play.attributionLog = launch.Services().Reporting().AttributionLogPath();
        if (launch.Services().RunsLocalServer())
            play.serverRecords = launch.Services().Data().PlatformPath() + "/server/records.sqlite";
        PlayRunner runner(launch.Host(), play, carry);
        try {
            launch.LaunchGame();
            if (!s.scene.empty()) GameHost::SetStartScene(s.scene);
            runner.Settle();
        } catch (const std::exception& e) {
            std::cout << "the game failed to start: " << e.what() << "\n" << runner.Dump();
            return 1;
        }
        auto outcome = runner.Run(lines, next);
        WriteFile(s.carry, carry.Save());
        WriteFile(s.carry + ".next", std::to_string(next));
        switch (outcome) {
        case PlayRunner::Outcome::Done: return 0;
        case PlayRunner::Outcome::Failed: return 1;
        case PlayRunner::Outcome::Kill:
            std::cout.flush();
            // Dies without quitting: no quit handlers, no orderly shutdown.
            _exit(goOn);
        case PlayRunner::Outcome::Restart: Engine::Close(); return goOn;
        }
    } catch (const HostError& e) {
        std::cerr << "pantrova-playtest: " << e.what() << "\n";
        return 2;
    }
    return 1;
}

int Spawn(const Settings& s) {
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
                                  "--served",
                                  s.served,
                                  "--save-log",
                                  s.saveLog,
                                  "-"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::cerr << "pantrova-playtest: can't start the game process.\n";
        return 2;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    std::cout << "the game process died from signal " << WTERMSIG(status) << "\n";
    return 1;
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
    int code = 0;
    for (;;) {
        code = Spawn(s);
        if (code != goOn) break;
        s.from = static_cast<std::size_t>(std::stoul(ReadFile(s.carry + ".next")));
    }
    std::error_code ignored;
    if (!freshData) std::filesystem::remove_all(temp + "/data", ignored);
    std::filesystem::remove_all(temp, ignored);
    return code;
}
} // namespace

int main(int argc, char** argv) {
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
    app.add_option("--save-log", s.saveLog,
                   "after each frame that changed the save, add its fingerprint to this file (for kill tests)");
    app.add_option("--served", s.served)->group("");
    app.add_option("--lines", s.lines)->group("");
    app.add_option("--carry", s.carry)->group("");
    app.add_option("--from", s.from)->group("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (!s.lines.empty()) return Play(s);
    return Supervise(s);
}
