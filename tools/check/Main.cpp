// pantrova-check: fails when a scene or template of the data folder would not load as meant.
#include "check/ContentCheck.h"

#include "base/Errors.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

// Runs the check on a content folder, and on a served folder if one is given, prints the faults
// and then the logged errors, and exits with 1 if there was either.
int main(int argc, char** argv) {
    CLI::App app{"Checks every scene and template of a built data folder."};
    std::string content = "build/content";
    app.add_option("--content", content, "the built data folder (made by pantrova-content)")
        ->check(CLI::ExistingDirectory);
    std::string served;
    app.add_option("--served", served, "also the scenes of this served folder's content network (cdn/scenes)")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    std::vector<std::string> logged;
    // Set before the ContentCheck is made, so errors logged while it reads its tables count too.
    // They fail the run even when no fault was listed.
    SetLogHook([&](std::string_view message, std::string_view) { logged.emplace_back(message); });
    ContentCheck check(content);
    if (!served.empty()) check.AddServedScenes(served);
    auto faults = check.Run();
    for (auto& f : faults)
        std::cout << f << "\n";
    for (auto& l : logged)
        std::cout << "error logged while building: " << l << "\n";
    std::cout << "check: " << check.FilesChecked() << " files, " << faults.size() + logged.size() << " faults\n";
    return faults.empty() && logged.empty() ? 0 : 1;
}
