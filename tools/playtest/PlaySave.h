#pragma once
// What a play script reads of the save as it is on disk.
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FileStore;
}

namespace play_save {
/// The value at a dotted path into the save: the first word names the part ("ECONOMY_DATA" is the file
/// tarvo/save/ECONOMY_DATA.tarvo), the others name members, array positions, or "key=value" to pick the first
/// array element whose member key is that text. A text value comes without quotes, anything else as compact
/// JSON. Nothing when the file or the path is missing; throws PlayFailure when the file does not decode.
std::optional<std::string> ValueAt(const platform::FileStore& files, const std::string& path);
/// The in-save integer preference `key` (the save part PREF_STORAGE: the key's position in its directory gives the
/// index into the integer values), as decimal text; nothing when the file or the key is missing.
std::optional<std::string> IntPrefOf(const platform::FileStore& files, const std::string& key);
/// The event name of one line of the analytics log; nothing for other records or lines that don't read.
std::optional<std::string> EventNameOf(const std::string& line);
/// Whether a line of the analytics log is the event `name` (any event for "*") and has every parameter of `wanted`,
/// each written KEY=VALUE; a number is compared as a number, anything else as the text it holds.
bool EventMatches(const std::string& line, const std::string& name, const std::vector<std::string>& wanted);
} // namespace play_save
