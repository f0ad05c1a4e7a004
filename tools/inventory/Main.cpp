// pantrova-inventory: the authoring of the default inventory group. "export" writes the group (empty, or read from
// --from FILE) as JSON into the project folder; "import" reads it back and prints it.
#include "base/Json.h"
#include "game/devtools/harness/PrototypeMocks.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    CLI::App app{"Exports and imports the default inventory group of a project folder."};
    std::string mode, project, from;
    app.add_option("MODE", mode, "export or import")->required()->check(CLI::IsMember({"export", "import"}));
    app.add_option("PROJECT", project, "the project folder")->required();
    app.add_option("--from", from, "export: the JSON file of the group to write (default: an empty group)");
    // The macro returns from main itself on bad arguments or --help, so below it mode is "export"
    // or "import" and project was given.
    CLI11_PARSE(app, argc, argv);

    // Both modes work through this one object: export fills it before writing, import fills it
    // from the project folder. Without --from it is written as constructed.
    Prototypes::InventoryDataCreator creator;
    if (mode == "export") {
        if (!from.empty()) {
            std::ifstream in(from, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // The stream is in a failed state when the file could not be opened, and testing that
            // first skips the JSON read. A file that does not open and one that does not parse end
            // in the same message.
            if (!in || !Try("pantrova-inventory", [&] {
                    creator.defaultInventoryData = FromJson<RemoteUtility::InventoryJsonGroup>(text.str());
                })) {
                std::cerr << "pantrova-inventory: " << from << " is not an inventory group\n";
                return 1;
            }
        }
        if (!creator.ExportJson(project)) {
            std::cerr << "pantrova-inventory: could not write "
                      << Prototypes::InventoryDataCreator::DefaultInventoryFile << "\n";
            return 1;
        }
        std::cout << "wrote " << creator.defaultInventoryData.defaultDataList.size() << " groups\n";
        return 0;
    }
    if (!creator.ImportJson(project)) {
        std::cerr << "pantrova-inventory: could not read " << Prototypes::InventoryDataCreator::DefaultInventoryFile
                  << "\n";
        return 1;
    }
    // Import puts nothing but the JSON on standard output; failures go to standard error, so the
    // output can be piped on.
    std::cout << ToJson(creator.defaultInventoryData) << "\n";
    return 0;
}
