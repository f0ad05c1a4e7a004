// pantrova-content: brings the game's data folder up to date with content/.
#include "content/ContentBuild.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>

namespace {
/// Passes on only the warnings of the build's log, each as one line; the line a product is made is dropped.
class WarningsOnly : public std::stringbuf {
public:
    // Holds a reference, so the target stream must outlive this buffer; in main it is std::cout.
    explicit WarningsOnly(std::ostream& to) : to(to) {}
    // Hands on warnings still buffered when main returns early after an exception. By then this
    // class is the most derived one left, so the call reaches the sync below.
    ~WarningsOnly() override { sync(); }

protected:
    // Goes through the buffered text line by line: "warning: x" comes out as "content: warning:
    // x", and other complete lines are skipped.
    int sync() override {
        std::string text = str();
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            if (text.compare(start, 8, "warning:") == 0) to << "content: " << text.substr(start, end + 1 - start);
        str(text.substr(start));
        to.flush();
        return 0;
    }
    // Runs when the buffer has no room for the next character, so a newline that still fits waits
    // for the next flush.
    int_type overflow(int_type c) override {
        int_type r = std::stringbuf::overflow(c);
        if (c == '\n') sync();
        return r;
    }

private:
    std::ostream& to;
};
} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds the game's data folder: art atlases, sounds, fonts and the other content."};
    content::BuildOptions options;
    // Set before the options are registered, because capture_default_str copies the current values
    // into the help text.
    options.source = "content";
    options.out = "build/content";
    app.add_option("--source", options.source, "the content source folder")->capture_default_str();
    app.add_option("--out", options.out, "the data folder to write")->capture_default_str();
    bool quiet = false;
    app.add_flag("--quiet", quiet, "one line before and one after the build, and the warnings; no line a product");
    CLI11_PARSE(app, argc, argv);
    WarningsOnly warnings(std::cout);
    std::ostream quietLog(&warnings);
    if (quiet) std::cout << "content: bringing " << options.out.string() << " up to date..." << std::endl;

    auto start = std::chrono::steady_clock::now();
    content::BuildReport report;
    try {
        report = content::BuildContent(options, quiet ? quietLog : std::cout);
    } catch (const std::exception& e) {
        std::cerr << "content: " << e.what() << "\n";
        return 1;
    }
    // Brings the buffered warnings out ahead of the summary line.
    quietLog.flush();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << fmt::format(
        "content: {} atlases, {} sounds, {} films, {} files and {} fonts made, {} removed, {} up to date "
        "({:.2f} s)\n",
        report.atlases, report.sounds, report.films, report.copied, report.fonts, report.removed, report.upToDate,
        seconds);
    // Errors the build collected do not stop the summary, but they still make the exit code 1, as
    // an exception does.
    for (const std::string& error : report.errors)
        std::cerr << "content: error: " << error << "\n";
    return report.errors.empty() ? 0 : 1;
}
