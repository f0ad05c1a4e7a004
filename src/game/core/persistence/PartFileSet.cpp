#include "game/core/persistence/PartFileSet.h"

#include "platform/PlatformError.h"
#include "platform/files/FileStore.h"

#include <random>
#include <sstream>

namespace {

constexpr std::string_view CommitName = "commit.set";
constexpr std::string_view TempSuffix = ".new";

std::string NewSetId() {
    std::random_device device;
    std::uint64_t id = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    std::ostringstream text;
    text << std::hex << id;
    return text.str();
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

PartFileSet::PartFileSet(platform::FileStore& files, std::string folder) : files(files), folder(std::move(folder)) {}

std::string PartFileSet::PathOf(std::string_view name) const {
    return folder + "/" + std::string(name);
}

std::string PartFileSet::TempName(std::string_view name, const std::string& set) const {
    return std::string(name) + "." + set + std::string(TempSuffix);
}

void PartFileSet::Known(const std::string& name, std::string bytes) {
    known[name] = std::move(bytes);
}

void PartFileSet::Forget(const std::string& name) {
    known.erase(name);
}

std::optional<std::string> PartFileSet::Read(const std::string& name) const {
    if (pending)
        for (const auto& n : pending->names)
            if (n == name)
                if (auto bytes = files.Read(PathOf(TempName(n, pending->id)))) return bytes;
    return files.Read(PathOf(name));
}

bool PartFileSet::Holds(const File& file) {
    auto it = known.find(file.name);
    if (it == known.end()) {
        auto bytes = Read(file.name);
        if (!bytes) return false;
        it = known.emplace(file.name, std::move(*bytes)).first;
    }
    return it->second == file.bytes;
}

void PartFileSet::Recover() {
    known.clear();
    if (auto commit = files.Read(PathOf(CommitName))) {
        std::istringstream lines(*commit);
        Committed set;
        std::getline(lines, set.id);
        for (std::string name; std::getline(lines, name);)
            if (!name.empty()) set.names.push_back(name);
        pending = std::move(set);
    }
    if (pending) {
        for (const auto& name : pending->names)
            if (auto bytes = files.Read(PathOf(TempName(name, pending->id)))) files.Write(PathOf(name), *bytes);
        files.Delete(PathOf(CommitName));
        pending.reset();
    }
    // With no commit file left, every temporary belongs to a set that never counted as saved.
    for (const auto& name : files.ListFiles(folder))
        if (EndsWith(name, TempSuffix) || name.find(".tmp-") != std::string::npos) files.Delete(PathOf(name));
}

int PartFileSet::Write(const std::vector<File>& set) {
    if (pending) Recover();
    std::vector<const File*> changed;
    for (const auto& file : set)
        if (!Holds(file)) changed.push_back(&file);
    if (changed.empty()) return 0;
    if (changed.size() == 1) {
        const File& only = *changed.front();
        Forget(only.name);
        files.Write(PathOf(only.name), only.bytes);
        Known(only.name, only.bytes);
        return 1;
    }

    std::string id = NewSetId();
    std::string commit = id + "\n";
    try {
        for (const File* file : changed) {
            files.Write(PathOf(TempName(file->name, id)), file->bytes);
            commit += file->name + "\n";
        }
        files.Write(PathOf(CommitName), commit);
    } catch (...) {
        for (const File* file : changed)
            try {
                files.Delete(PathOf(TempName(file->name, id)));
            } catch (...) {
            }
        throw;
    }

    // The set is saved from here on; putting the files in place can be redone by Recover.
    for (const File* file : changed)
        Forget(file->name);
    try {
        for (const File* file : changed)
            files.Write(PathOf(file->name), file->bytes);
        files.Delete(PathOf(CommitName));
        for (const File* file : changed)
            files.Delete(PathOf(TempName(file->name, id)));
    } catch (const platform::PlatformError&) {
        pending = Committed{id, {}};
        for (const File* file : changed)
            pending->names.push_back(file->name);
        Recover();
    }
    for (const File* file : changed)
        Known(file->name, file->bytes);
    return static_cast<int>(changed.size());
}
