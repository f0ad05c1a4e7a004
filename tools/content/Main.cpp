// pantrova-content: brings the game's data folder up to date with content/.
#include "content/ContentBuild.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Builds the game's data folder: art atlases, sounds, fonts and the other content."};
    content::BuildOptions options;
    options.source = "content";
    options.out = "build/content";
    app.add_option("--source", options.source, "the content source folder")->capture_default_str();
    app.add_option("--out", options.out, "the data folder to write")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    auto start = std::chrono::steady_clock::now();
    content::BuildReport report;
    try {
        report = content::BuildContent(options, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "content: " << e.what() << "\n";
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << fmt::format(
        "content: {} atlases, {} sounds, {} films, {} files and {} fonts made, {} removed, {} up to date "
        "({:.2f} s)\n",
        report.atlases, report.sounds, report.films, report.copied, report.fonts, report.removed, report.upToDate,
        seconds);
    for (const std::string& error : report.errors)
        std::cerr << "content: error: " << error << "\n";
    return report.errors.empty() ? 0 : 1;
}
