#pragma once
#include "platform/device/Device.h"

namespace platform {

class FileStore;

/// The Device of a desktop. The ids are files of the platform folder, outside the preferences, so that a logout
/// that deletes every preference keeps them.
class DesktopDevice : public Device {
public:
    /// Reads or makes the ids in store. opener is the program that opens addresses.
    explicit DesktopDevice(FileStore& store, std::string opener = "xdg-open");

    const std::string& DeviceId() const override { return deviceId; }
    const std::string& InstallationToken() const override { return installationToken; }
    std::string SystemLanguage() const override;
    int64_t MemoryKb() const override;
    std::string DeviceModel() const override;
    std::string DeviceName() const override { return "Desktop"; }
    bool OpenUrl(std::string_view url) override;
    /// The time form of the user's locale (LC_TIME, else LC_ALL or LANG); 24-hour when it cannot be read.
    bool Uses24HourClock() const override;
    /// Switches the screen saver off while the window exists.
    void KeepDisplayAwake() override;

    /// The language name for a locale text such as "de_DE.UTF-8"; "Unknown" for an unknown one.
    static std::string LanguageOfLocale(std::string_view locale);
    /// Whether a time format of the C library's form (such as "%I:%M:%S %p") shows the 24-hour clock.
    static bool IsTwentyFourHourFormat(std::string_view format);

private:
    std::string opener;
    std::string deviceId;
    std::string installationToken;
};

} // namespace platform
