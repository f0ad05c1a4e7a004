// pantrova-catalog: writes the catalog of a content network folder, with the size and SHA-256 of every file.
#include "local/Sha256.h"
#include "platform/files/AtomicFile.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app{"Writes catalog.json for a content network folder"};
    std::string folder = "content/served/cdn";
    std::string output;
    std::vector<std::string> only;
    app.add_option("--cdn", folder, "The content network folder");
    app.add_option("--only", only, "List only the files below these folders of it (such as scenes)");
    app.add_option("--out", output, "The catalog to write (default: catalog.json in that folder)");
    CLI11_PARSE(app, argc, argv);
    if (output.empty()) output = (fs::path(folder) / "catalog.json").string();

    try {
        // The catalogs this one names (such as the atlases the content build draws) list their folders themselves.
        nlohmann::ordered_json included = nlohmann::ordered_json::array();
        if (auto old = platform::ReadWholeFile(output)) {
            auto catalog = nlohmann::ordered_json::parse(*old, nullptr, false);
            if (catalog.is_object() && catalog.contains("catalogs") && catalog["catalogs"].is_array())
                included = catalog["catalogs"];
        }
        auto inIncluded = [&](const fs::path& relative) {
            return std::any_of(included.begin(), included.end(), [&](const auto& name) {
                return name.is_string() &&
                       relative.generic_string().starts_with(
                           fs::path(name.template get<std::string>()).parent_path().generic_string() + "/");
            });
        };
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            fs::path relative = fs::relative(entry.path(), folder);
            bool hidden = std::any_of(relative.begin(), relative.end(),
                                      [](const fs::path& part) { return part.string().front() == '.'; });
            std::error_code notTheCatalog;
            if (!entry.is_regular_file() || hidden || fs::equivalent(entry.path(), output, notTheCatalog) ||
                relative.extension() == ".txt" || inIncluded(relative))
                continue;
            if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const std::string& below) {
                    return relative.generic_string().starts_with(below + "/");
                }))
                continue;
            files.push_back(relative);
        }
        std::sort(files.begin(), files.end());
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        // Entries of the catalog already there whose files this folder lacks name content that ships in the
        // build (the first kitchen and world map); they stay as they are.
        if (auto old = platform::ReadWholeFile(output)) {
            auto catalog = nlohmann::ordered_json::parse(*old, nullptr, false);
            if (catalog.is_object() && catalog.contains("entries") && catalog["entries"].is_array())
                for (const auto& entry : catalog["entries"])
                    if (entry.is_object() && entry.contains("file") && entry["file"].is_string() &&
                        !fs::exists(fs::path(folder) / entry["file"].get<std::string>()))
                        entries.push_back(entry);
        }
        for (const auto& relative : files) {
            auto bytes = platform::ReadWholeFile((fs::path(folder) / relative).string()).value_or("");
            fs::path key = relative;
            key.replace_extension();
            // A scene is asked for by its name alone.
            if (relative.parent_path() == "scenes") key = key.filename();
            // The folder of a file is its label, so that a whole cuisine or map downloads by one name.
            std::vector<std::string> labels;
            if (relative.has_parent_path()) labels.push_back(relative.parent_path().generic_string());
            entries.push_back({{"key", key.generic_string()},
                               {"labels", labels},
                               {"file", relative.generic_string()},
                               {"size", bytes.size()},
                               {"sha256", local::Sha256Hex(bytes)}});
        }
        nlohmann::ordered_json catalog{{"entries", entries}};
        if (!included.empty()) catalog["catalogs"] = included;
        platform::WriteFileAtomically(output, catalog.dump(2) + "\n");
        std::printf("catalog: %zu files in %s\n", files.size(), output.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pantrova-catalog: %s\n", error.what());
        return 1;
    }
    return 0;
}
