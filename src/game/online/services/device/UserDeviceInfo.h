#pragma once
#include <cstdint>
#include <string>

/// Figures of the system memory file, in kB as the file gives them.
struct MemInfoFigures {
    int memtotal = 0, memfree = 0, memavailable = 0, active = 0, inactive = 0, cached = 0, swapcached = 0,
        swaptotal = 0, swapfree = 0;
};

/// A reader of the system memory-information file.
class meminfo {
public:
    static constexpr const char* FilePath = "/proc/meminfo";

    /// Reads the file into minf; false when it does not exist. A line that names a figure without digits throws.
    static bool getMemInfo(const std::string& path = FilePath);
    /// Reads the figures from the file's text.
    static void ReadText(const std::string& text);
    /// The first run of decimal digits in line; FormatError when there is none.
    static int mVal(const std::string& line);
    /// Asks the phone's runtime for a garbage collection; a desktop has no such runtime, and nothing to collect.
    static void gc_Collect() {}
    static MemInfoFigures minf;
};

/// Fixed facts of the device of GameServices, computed on the first read after that device is installed.
class UserDeviceInfo {
public:
    /// The preference that records a completed device profile upload: 1 once the backend accepted it.
    static constexpr const char* SetDeviceStaticDataKey = "User_Device_Static_Data";

    static const std::string& Udid();
    static const std::string& Country();
    static const std::string& IpAddress();
    static const std::string& Platform();
    static const std::string& DeviceModel();
    static const std::string& DeviceName();
    static const std::string& DeviceType();
    static std::int64_t RamSize();
    static const std::string& PlatformForServerRequest();

    /// Total memory from the memory file; -1 when it cannot be read.
    static std::int64_t GetRamSize(const std::string& path = meminfo::FilePath);
};

/// Fixed facts of the app; the version is that of GameServices.
class AppInfo {
public:
    static const std::string& AppVersion();
    static const std::string& SystemLanguage();
    static const std::string& LocalizationLanguage();
    static constexpr bool IsEditor = false;
};
