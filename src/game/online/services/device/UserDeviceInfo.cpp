/*
 * Caches the facts of the installed device and reads memory figures and the locale's country from
 * the system. The UserDeviceInfo getters go through Get, which rebuilds the cache when the device
 * has changed. The memory size takes a longer path: GetRamSize has getMemInfo read the file,
 * ReadText stores the figures in the shared minf, and memtotal is taken from there.
 */
#include "game/online/services/device/UserDeviceInfo.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "platform/device/Device.h"

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

MemInfoFigures meminfo::minf;

namespace {
struct DeviceFacts {
    const platform::Device* device = nullptr;
    std::string udid, country, ipAddress, platform, deviceModel, deviceName, deviceType;
    std::int64_t ramSize = -1;
    std::string platformForServerRequest;
};

// The getters return references into this storage. A refresh assigns over it, so copy a text that
// must survive a change of device.
std::optional<DeviceFacts>& Facts() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

std::string GetCountry() {
    try {
        // The locale's country, as "de" of "de_DE.UTF-8" would give "DE"; empty when the locale names none.
        const char* lang = std::getenv("LC_ALL");
        // An LC_ALL that is set but empty counts as unset and gives way to LANG.
        if (!lang || !*lang) lang = std::getenv("LANG");
        std::string locale = lang ? lang : "";
        auto underscore = locale.find('_');
        if (underscore == std::string::npos) return {};
        auto end = locale.find_first_of(".@", underscore);
        // For "de_DE.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters
        // give "DE". "en_US" has no suffix, and the rest of the text is taken.
        return locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
    } catch (const std::exception& error) {
        LogError(Format("GetCountry {0}", error.what()));
        return "XX";
    }
}

// Read again when another device is installed (a new game in the same process): the facts are the device's.
const DeviceFacts& Get() {
    auto& facts = Facts();
    auto& device = GameServices::Device();
    // The id is compared as well as the address, because a new device may be created where the old
    // one stood.
    if (facts && facts->device == &device && facts->udid == device.DeviceId()) return *facts;
    DeviceFacts f;
    f.device = &device;
    f.udid = device.DeviceId();
    f.country = GetCountry();
    f.ipAddress = "x.x.x.x";
    f.platform = "Linux";
    f.deviceModel = device.DeviceModel();
    f.deviceName = device.DeviceName();
    f.deviceType = "Desktop";
    f.ramSize = UserDeviceInfo::GetRamSize();
    f.platformForServerRequest = "ANDROID";
    // Stored last, so an exception while collecting leaves the earlier facts as they were.
    facts = std::move(f);
    return *facts;
}

} // namespace

const std::string& UserDeviceInfo::Udid() {
    return Get().udid;
}
const std::string& UserDeviceInfo::Country() {
    return Get().country;
}
const std::string& UserDeviceInfo::IpAddress() {
    return Get().ipAddress;
}
const std::string& UserDeviceInfo::Platform() {
    return Get().platform;
}
const std::string& UserDeviceInfo::DeviceModel() {
    return Get().deviceModel;
}
const std::string& UserDeviceInfo::DeviceName() {
    return Get().deviceName;
}
const std::string& UserDeviceInfo::DeviceType() {
    return Get().deviceType;
}
std::int64_t UserDeviceInfo::RamSize() {
    return Get().ramSize;
}
const std::string& UserDeviceInfo::PlatformForServerRequest() {
    return Get().platformForServerRequest;
}

std::int64_t UserDeviceInfo::GetRamSize(const std::string& path) {
    try {
        if (!meminfo::getMemInfo(path)) return -1;
        // In kB, straight from the figures that getMemInfo has just filled.
        return meminfo::minf.memtotal;
    } catch (const std::exception& error) {
        LogError(Format("GetRamSize Fails : {0}", error.what()));
        return -1;
    }
}

bool meminfo::getMemInfo(const std::string& path) {
    std::ifstream file(path);
    if (!file) return false;
    std::stringstream text;
    text << file.rdbuf();
    ReadText(text.str());
    return true;
}

// A figure whose line is absent from the text keeps its earlier value, since minf is not reset
// first.
void meminfo::ReadText(const std::string& text) {
    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        std::string line = ToLower(raw);
        // "MemTotal:  16384 kB" becomes "memtotal:16384kb", from which mVal takes 16384. The names
        // below must be lower case and without spaces to match.
        std::erase(line, ' ');
        auto has = [&](const char* name) { return line.find(name) != std::string::npos; };
        if (has("memtotal")) minf.memtotal = mVal(line);
        if (has("memfree")) minf.memfree = mVal(line);
        if (has("memavailable")) minf.memavailable = mVal(line);
        if (has("active")) minf.active = mVal(line);
        if (has("inactive")) minf.inactive = mVal(line);
        // "swapcached" contains "cached", so without the second test the SwapCached line would
        // overwrite this figure.
        if (has("cached") && !has("swapcached")) minf.cached = mVal(line);
        if (has("swapcached")) minf.swapcached = mVal(line);
        if (has("swaptotal")) minf.swaptotal = mVal(line);
        if (has("swapfree")) minf.swapfree = mVal(line);
    }
}

int meminfo::mVal(const std::string& line) {
    static const std::regex re("\\d+");
    std::smatch match;
    if (!std::regex_search(line, match, re)) throw FormatError("No number in the memory line \"" + line + "\"");
    return ParseInt(match.str());
}

const std::string& AppInfo::AppVersion() {
    return GameServices::AppVersion();
}

const std::string& AppInfo::SystemLanguage() {
    static std::string language;
    static const platform::Device* of = nullptr;
    static std::string ofId;
    auto& device = GameServices::Device();
    // The same test as in Get: the language is asked for again when the device's address or id
    // differs from the last one.
    if (of != &device || ofId != device.DeviceId()) {
        language = device.SystemLanguage();
        of = &device;
        ofId = device.DeviceId();
    }
    return language;
}

const std::string& AppInfo::LocalizationLanguage() {
    // Static because the caller gets a reference, which must stay valid after the return.
    static const std::string none;
    return none;
}
