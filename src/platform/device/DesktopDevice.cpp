#include "platform/device/DesktopDevice.h"

#include "platform/PlatformError.h"
#include "platform/device/RandomId.h"
#include "platform/device/UrlOpener.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileStore.h"

#include <SDL.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

std::string ReadOrMakeId(FileStore& store, std::string_view name) {
    if (auto existing = store.Read(name); existing && existing->size() == 32) return *existing;
    std::string id = RandomHex(16);
    store.Write(name, id);
    return id;
}

/// The device's id is its proof at the backend's device login: its file is readable by its owner alone, also one
/// an earlier version made for everyone.
std::string ReadOrMakeOwnId(FileStore& store, std::string_view name) {
    std::string path = store.FullPath(name);
    if (auto existing = store.Read(name); existing && existing->size() == 32) {
        struct stat info{};
        if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0 && ::chmod(path.c_str(), 0600) != 0)
            throw PlatformError("Cannot restrict the device's id file \"" + path + "\": " + LastSystemError());
        return *existing;
    }
    std::string id = RandomHex(16);
    WriteFileAtomically(path, id, 0600);
    return id;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 24> LanguageNames{{
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nl", "Dutch"},     {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"}, {"zh", "Chinese"},
}};

} // namespace

DesktopDevice::DesktopDevice(FileStore& store, std::string opener)
    : opener(std::move(opener)), deviceId(ReadOrMakeOwnId(store, "device-id")),
      installationToken(ReadOrMakeId(store, "installation-token")) {}

std::string DesktopDevice::LanguageOfLocale(std::string_view locale) {
    std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    for (const auto& [prefix, name] : LanguageNames)
        if (code == prefix) return std::string(name);
    return "Unknown";
}

std::string DesktopDevice::SystemLanguage() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
    }
    return "Unknown";
}

bool DesktopDevice::IsTwentyFourHourFormat(std::string_view format) {
    // The hour of a 12-hour clock (%I, %l), the morning or afternoon mark (%p, %P) or the whole 12-hour time (%r).
    for (std::size_t at = format.find('%'); at != std::string_view::npos && at + 1 < format.size();
         at = format.find('%', at + 2)) {
        char conversion = format[at + 1];
        if (conversion == 'E' || conversion == 'O') {
            if (at + 2 >= format.size()) break;
            conversion = format[at + 2];
        }
        if (conversion == 'I' || conversion == 'l' || conversion == 'p' || conversion == 'P' || conversion == 'r')
            return false;
    }
    return true;
}

bool DesktopDevice::Uses24HourClock() const {
    // A locale of its own: the process's global locale stays "C" for every number the game reads and writes.
    locale_t locale = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return true;
    const char* format = ::nl_langinfo_l(T_FMT, locale);
    bool twentyFour = format == nullptr || IsTwentyFourHourFormat(format);
    ::freelocale(locale);
    return twentyFour;
}

int64_t DesktopDevice::MemoryKb() const {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return -1;
    return static_cast<int64_t>(pages) * pageSize / 1024;
}

std::string DesktopDevice::DeviceModel() const {
    struct utsname names{};
    if (::uname(&names) != 0) return "Desktop";
    return std::string(names.sysname) + " " + names.machine;
}

bool DesktopDevice::OpenUrl(std::string_view url) {
    return LaunchUrlOpener(opener, url);
}

void DesktopDevice::KeepDisplayAwake() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_DisableScreenSaver();
}

} // namespace platform
