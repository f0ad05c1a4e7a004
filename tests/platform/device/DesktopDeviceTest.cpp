/*
 * Covers the desktop side of the platform: the device's ids, the language and clock form read from
 * the locale, the opening of addresses in an outside program, and the credential file. The tests
 * for ids and credentials build an object over a temporary folder, drop it, and build another over
 * the same folder, so what the second one answers must have come from disk. File permissions are
 * read back with stat rather than asked of the classes.
 */
#include "platform/device/DesktopDevice.h"
#include "platform/device/FileCredentialStore.h"
#include "platform/device/UrlOpener.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DiskFileStore.h"
#include "platform/prefs/FilePreferences.h"
#include "support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using platform::DiskFileStore;

TEST(DesktopDevice, IdsAreRandomStableAndSurviveDeletingThePreferences) {
    testing_support::TempFolder folder;
    DiskFileStore store(folder.Path(), DiskFileStore::Access::Writable);
    std::string deviceId, token;
    {
        platform::DesktopDevice device(store);
        deviceId = device.DeviceId();
        token = device.InstallationToken();
        // These preferences lie in the same store as the ids, so the test fails if either id is
        // kept among the entries that DeleteAll removes.
        platform::FilePreferences prefs(store, "preferences");
        prefs.SetInt("x", 1);
        prefs.DeleteAll();
        prefs.Save();
    }
    EXPECT_EQ(deviceId.size(), 32u);
    EXPECT_NE(deviceId, token);
    platform::DesktopDevice again(store);
    EXPECT_EQ(again.DeviceId(), deviceId);
    EXPECT_EQ(again.InstallationToken(), token);

    // The id belongs to the folder, not to the machine: a store over another folder draws a
    // different one.
    testing_support::TempFolder other;
    DiskFileStore otherStore(other.Path(), DiskFileStore::Access::Writable);
    EXPECT_NE(platform::DesktopDevice(otherStore).DeviceId(), deviceId);
}

// The device's id proves the device at the backend's login: nobody else on the machine may read it, also when an
// earlier version left its file readable by all.
TEST(DesktopDevice, TheDeviceIdFileIsReadableByItsOwnerAlone) {
    testing_support::TempFolder folder;
    DiskFileStore store(folder.Path(), DiskFileStore::Access::Writable);
    // The mask drops the file type bits, so a regular file's 0100600 compares as 0600.
    auto mode = [&] {
        struct stat info{};
        EXPECT_EQ(::stat(store.FullPath("device-id").c_str(), &info), 0);
        return info.st_mode & 0777;
    };
    std::string id = platform::DesktopDevice(store).DeviceId();
    EXPECT_EQ(mode(), 0600u);
    // Building the next device must narrow the mode again and still keep the stored id rather than
    // draw a new one.
    ASSERT_EQ(::chmod(store.FullPath("device-id").c_str(), 0644), 0);
    EXPECT_EQ(platform::DesktopDevice(store).DeviceId(), id);
    EXPECT_EQ(mode(), 0600u);
}

TEST(DesktopDevice, LanguageNamesComeFromTheLocale) {
    EXPECT_EQ(platform::DesktopDevice::LanguageOfLocale("de_DE.UTF-8"), "German");
    EXPECT_EQ(platform::DesktopDevice::LanguageOfLocale("en"), "English");
    // A locale that names no language and a code that is not known both answer Unknown, not an
    // empty text.
    EXPECT_EQ(platform::DesktopDevice::LanguageOfLocale("C.UTF-8"), "Unknown");
    EXPECT_EQ(platform::DesktopDevice::LanguageOfLocale("xx_YY"), "Unknown");
}

TEST(UrlOpener, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme is matched without regard to case, needs something after it, and must be one of
    // those for web or mail. A blank or line break inside the address rules it out, as does a
    // leading option such as --help.
    for (auto [url, openable] : std::initializer_list<Case>{
             {"https://example.org/help?a=1&b=2", true},
             {"HTTP://example.org", true},
             {"mailto:support@example.org", true},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"https://", false},
             {"https://a b", false},
             {"https://a\nb", false},
             {"--help", false},
             {"", false},
         })
        EXPECT_EQ(platform::IsOpenableUrl(url), openable) << url;
}

TEST(UrlOpener, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    testing_support::TempFolder folder;
    std::string script = folder / "opener";
    std::string record = folder / "arguments";
    // The opener writes aside and renames, so that the test never reads a half-written record.
    platform::WriteFileAtomically(script,
                                  "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + record + ".part' && mv '" + record +
                                      ".part' '" + record + "'\n",
                                  0755);
    // A shell would expand $(...) and the backticks. ${IFS} takes the place of a blank, because an
    // address with a real blank is not openable and would never reach the opener.
    std::string url = "https://example.org/?q=$(touch${IFS}pwned);x=`id`";
    ASSERT_TRUE(platform::LaunchUrlOpener(script, url));
    std::optional<std::string> written;
    // Looks up to 200 times, 10 ms apart, so for about 2 s: the test does not count on the opener
    // having finished when LaunchUrlOpener returns.
    for (int i = 0; i < 200 && !(written = platform::ReadWholeFile(record)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The script prints its argument count and then its arguments, each followed by a bar. One
    // unchanged argument therefore gives 1, a bar, the address and a bar; an address split at some
    // character would give a higher count.
    EXPECT_EQ(written, "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    // A program that cannot be started is reported by the return value, not by an exception. The
    // second call names a script that does exist, so there it is the address that is refused.
    EXPECT_FALSE(platform::LaunchUrlOpener(folder / "no-such-program", "https://example.org"));
    EXPECT_FALSE(platform::LaunchUrlOpener(script, "file:///etc/passwd"));
}

TEST(FileCredentialStore, OnlyTheOwnerCanReadTheFileAndSecretsPersist) {
    testing_support::TempFolder folder;
    DiskFileStore store(folder.Path(), DiskFileStore::Access::Writable);
    {
        platform::FileCredentialStore credentials(store, "credentials");
        // Nothing here asks for a save, so the changes must be on disk by the time the object is
        // gone. The second Set under one name replaces the first.
        credentials.Set("social", "token-1");
        credentials.Set("social", "token-2");
        credentials.Set("other", "x");
        credentials.Remove("other");
    }
    struct stat info{};
    ASSERT_EQ(::stat((folder / "credentials").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    platform::FileCredentialStore reread(store, "credentials");
    EXPECT_EQ(reread.Get("social"), "token-2");
    EXPECT_FALSE(reread.Get("other").has_value());

    ::chmod((folder / "credentials").c_str(), 0644);
    // Construction alone must narrow the mode, as no credential is read or written before the next
    // stat.
    platform::FileCredentialStore narrowed(store, "credentials");
    ASSERT_EQ(::stat((folder / "credentials").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DesktopDevice, TheClockFormComesFromTheLocalesTimeFormat) {
    const std::pair<const char*, bool> cases[] = {{"%H:%M:%S", true}, {"%T", true},        {"%R", true},
                                                  {"%k:%M", true},    {"%Hh%M", true},     {"%I:%M:%S %p", false},
                                                  {"%r", false},      {"%l:%M %P", false}, {"%p %I時%M分%S秒", false},
                                                  {"%OI:%M", false},  {"%%I %H", true},    {"", true}};
    for (const auto& [format, twentyFour] : cases)
        EXPECT_EQ(platform::DesktopDevice::IsTwentyFourHourFormat(format), twentyFour) << format;
}
