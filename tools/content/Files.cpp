/*
 * Reads whole files and writes them by way of a temporary neighbour that is renamed over the
 * target, with failures thrown as runtime_error.
 */
#include "content/Files.h"

#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

fs::path TemporaryFor(const fs::path& path) {
    // Named for the process too: the served atlases are shared by every build folder of a checkout.
    fs::path temporary = path;
    // Appending to the full path keeps the temporary in the target's folder, so the later rename
    // does not have to cross file systems.
    temporary += "." + std::to_string(::getpid()) + ".part";
    return temporary;
}

void ReplaceFile(const fs::path& temporary, const fs::path& path) {
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        // This overload does not throw, so the caller sees the write failure below and not one
        // from the clean-up.
        fs::remove(temporary, error);
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

void WriteFileAtomically(const fs::path& path, const std::string& bytes) {
    fs::path temporary = TemporaryFor(path);
    {
        // The stream's scope ends before the rename, so the file is closed when it takes its final
        // name.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
    ReplaceFile(temporary, path);
}

} // namespace content
