#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform {

/// Replaces the file at path with bytes so that a reader or a crash sees either the old or the new file whole:
/// a temporary file beside it is written, flushed to disk and renamed over it, and the folder entry is flushed.
/// The file gets the given permission bits (before the umask). Throws PlatformError naming the path.
/// With Flushing::Later the file and its folder entry are not flushed: a reader or a killed process still sees the
/// old or the new file whole, and FlushFiles makes it reach the disk.
enum class Flushing { Now, Later };
void WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t mode = 0644,
                         Flushing flushing = Flushing::Now);

/// Flushes the files to disk, then each of their folders once. Throws PlatformError naming a file that could not
/// be opened or flushed.
void FlushFiles(const std::vector<std::string>& paths);

/// How many flushes to disk (of a file or a folder entry) the calling thread has made: the durable writes that
/// stall it.
int FlushesOnThisThread();

/// The whole content of the file, or nothing when it does not exist. Throws PlatformError when it exists but
/// cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Creates the folder and its parents when missing. Throws PlatformError naming the folder.
void MakeFolders(const std::string& path);

} // namespace platform
