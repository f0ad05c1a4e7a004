// pantrova-fuzz-replay TARGET PATH...: feeds every file of the paths (folders are read whole) to one reader, as the
// fuzzer would. A reader that fails aborts, as under the fuzzer; otherwise it prints how many inputs it read.
#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::map<std::string, fuzz::Input, std::less<>>& Targets() {
    static std::map<std::string, fuzz::Input, std::less<>> targets;
    return targets;
}
} // namespace

fuzz::Registration::Registration(std::string_view name, Input input) {
    Targets().emplace(std::string(name), input);
}

int main(int argc, char** argv) {
    auto target = argc > 1 ? Targets().find(std::string_view(argv[1])) : Targets().end();
    if (target == Targets().end()) {
        std::string names;
        for (const auto& [name, input] : Targets())
            names += " " + name;
        std::fprintf(stderr, "usage: pantrova-fuzz-replay TARGET FILE-OR-FOLDER...; the targets are:%s\n",
                     names.c_str());
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else if (std::filesystem::is_regular_file(path)) {
            files.push_back(path);
        } else {
            std::fprintf(stderr, "pantrova-fuzz-replay: there is no file or folder %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string input = bytes.str();
        target->second(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    std::printf("%s: %zu inputs read\n", argv[1], files.size());
    return 0;
}
