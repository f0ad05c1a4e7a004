// pantrova-server: the local backend on its own, so that several copies of the game can share one.
#include "local/server/LocalServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <pthread.h>

int main(int argc, char** argv) {
    CLI::App app{"Runs the Pantrova backend on 127.0.0.1"};
    local::LocalServerOptions options;
    options.servedFolder = "content/served";
    if (const char* token = std::getenv("PANTROVA_GAME_TOKEN")) options.gameToken = token;
    // The key of the account logins' tokens, shared with the games that sign in through this server; kept out of
    // the command line, which other users of the machine can read. Without it the server keeps its own.
    if (const char* key = std::getenv("PANTROVA_SIGN_IN_KEY")) options.signInKey = key;
    app.add_option("--port", options.port, "Port on 127.0.0.1; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data", options.dataFolder, "Folder for the server's records (kept in its sub-folder server)")
        ->required();
    app.add_option("--content", options.servedFolder, "Folder of the served files");
    app.add_option("--game-token", options.gameToken,
                   "Game token that backend requests must carry (default: $PANTROVA_GAME_TOKEN; none: any)");
    CLI11_PARSE(app, argc, argv);

    std::mutex output;
    options.log = [&output](const std::string& line) {
        std::lock_guard lock(output);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };

    // Signals are taken by sigwait below, never by a handler that could interrupt the server's threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        local::LocalServer server(options);
        server.Start();
        {
            std::lock_guard lock(output);
            std::printf("pantrova-server listening on %s\n", server.BaseUrl().c_str());
            std::fflush(stdout);
        }
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pantrova-server: %s\n", error.what());
        return 1;
    }
    return 0;
}
