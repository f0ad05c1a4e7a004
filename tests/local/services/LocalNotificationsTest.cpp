#include "local/services/LocalNotifications.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DiskFileStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Notification = platform::LocalNotificationService::Notification;

struct NotificationsFixture : testing::Test {
    testing_support::TempFolder folder;
    platform::DiskFileStore files{folder.Path(), platform::DiskFileStore::Access::Writable};
    AdjustableClock clock;

    NotificationsFixture() { clock.Freeze(DateTime(2026, 12, 31, 9, 0, 0)); }

    static Notification Reminder(int id, std::string title) {
        return {id, std::move(title), "text", {{"notification_type", "LIFEISFULL"}, {"world_id", "0"}}, "", -1};
    }
};

// Reminders are scheduled from the game's frames: keeping them costs the caller no flush to disk.
TEST_F(NotificationsFixture, KeepsOnePendingPerIdAcrossRunsAndDropsDelaysThatAreNotAhead) {
    {
        local::LocalNotifications service(files, clock, "");
        ASSERT_TRUE(service.Initialize());
        int flushes = platform::FlushesOnThisThread();
        EXPECT_TRUE(service.Schedule(60, Reminder(4, "first")));
        EXPECT_TRUE(service.Schedule(120, Reminder(4, "second")));
        EXPECT_TRUE(service.Schedule(300, Reminder(1001, "delivery")));
        EXPECT_FALSE(service.Schedule(0, Reminder(5, "now")));
        EXPECT_FALSE(service.Schedule(-30, Reminder(6, "past")));
        EXPECT_EQ(platform::FlushesOnThisThread(), flushes);
    }
    local::LocalNotifications again(files, clock, "");
    ASSERT_EQ(again.Pending().size(), 2u);
    const auto& held = again.Pending().at(4);
    EXPECT_EQ(held.notification.title, "second");
    EXPECT_EQ(held.due, clock.UtcNow().AddSeconds(120));
    ASSERT_EQ(held.notification.userData.size(), 2u);
    EXPECT_EQ(held.notification.userData[0].second, "LIFEISFULL");
    again.Cancel(4);
    EXPECT_EQ(again.Pending().count(4), 0u);
    again.CancelAll();
    EXPECT_TRUE(again.Pending().empty());
}

// A screen schedules and cancels many reminders as it opens: the file is written once for them, at the next poll.
TEST_F(NotificationsFixture, TheChangesOfAFrameReachTheFileTogetherAtItsPoll) {
    local::LocalNotifications service(files, clock, "");
    service.Initialize();
    service.Schedule(60, Reminder(1, "one"));
    service.Poll();
    auto before = files.Read(local::LocalNotifications::FileName);
    ASSERT_TRUE(before.has_value());
    service.Schedule(60, Reminder(2, "two"));
    service.Schedule(90, Reminder(3, "three"));
    service.Cancel(1);
    EXPECT_EQ(files.Read(local::LocalNotifications::FileName), before) << "not yet";
    service.Poll();
    local::LocalNotifications read(files, clock, "");
    EXPECT_EQ(read.Pending().size(), 2u);
    EXPECT_EQ(read.Pending().count(1), 0u);
}

TEST_F(NotificationsFixture, ShowsWhatFallsDueOnTheDesktopAndHidesItOnRequest) {
    // "true" stands for the desktop's notification program: started without a shell, it shows nothing.
    local::LocalNotifications service(files, clock, "true");
    service.Initialize();
    service.Schedule(600, Reminder(7, "a parcel"));
    service.Poll();
    // One sooner than any a poll has seen comes due first.
    service.Schedule(60, Reminder(3, "a life is back"));
    service.Poll();
    EXPECT_TRUE(service.Delivered().empty());
    clock.Advance(TimeSpan::FromSeconds(61));
    service.Poll();
    ASSERT_EQ(service.Delivered().count(3), 1u);
    EXPECT_TRUE(service.Delivered().at(3).shownOnDesktop);
    EXPECT_EQ(service.Pending().count(3), 0u);
    service.Cancel(7);
    EXPECT_TRUE(service.Pending().empty());
    // Cancelling takes back pending reminders, not the one on the desktop.
    service.Cancel(3);
    EXPECT_EQ(service.Delivered().count(3), 1u);
    service.HideShown();
    EXPECT_TRUE(service.Delivered().empty());
}

TEST_F(NotificationsFixture, OpeningFromADeliveredReminderHandsItsClickToTheGameOnce) {
    {
        local::LocalNotifications closed(files, clock, "");
        closed.Initialize();
        closed.Schedule(3600, Reminder(6, "earnings"));
    }
    // The game was closed while it fell due.
    clock.Advance(TimeSpan::FromHours(2));
    local::LocalNotifications service(files, clock, "");
    service.OpenFrom(6);
    std::optional<Notification> clicked;
    int started = 0;
    service.Listen([&] { ++started; }, [&](const Notification& n) { clicked = n; });
    service.Initialize();
    EXPECT_FALSE(clicked.has_value()) << "the click comes in a later frame";
    service.Poll();
    service.Poll();
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(clicked.has_value());
    EXPECT_EQ(clicked->id, 6);
    EXPECT_EQ(clicked->title, "earnings");
    EXPECT_TRUE(service.Delivered().empty());

    local::LocalNotifications unknown(files, clock, "");
    unknown.OpenFrom(42);
    unknown.Initialize();
    EXPECT_TRUE(unknown.OpenedFromUnknown());
}

TEST_F(NotificationsFixture, ADamagedFileLosesTheRemindersNotTheGame) {
    files.Write(local::LocalNotifications::FileName, "{\"pending\": [ {\"id\": ");
    local::LocalNotifications service(files, clock, "");
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_TRUE(service.Schedule(10, Reminder(3, "fresh")));
}

// A disk made read-only while the game runs: the frames go on, and the reminders reach the file once it takes writes.
TEST_F(NotificationsFixture, AWriteTheDiskRefusesWaitsForALaterPoll) {
    std::string path = folder / local::LocalNotifications::FileName;
    {
        local::LocalNotifications service(files, clock, "");
        service.Initialize();
        // A folder where the file goes: replacing it fails whoever runs the test.
        platform::MakeFolders(path);
        platform::WriteFileAtomically(path + "/inside", "x");
        service.Schedule(60, Reminder(7, "lives"));
        ASSERT_NO_THROW(service.Poll());
        ASSERT_NO_THROW(service.Poll());
        EXPECT_EQ(service.Pending().count(7), 1u);
        std::filesystem::remove_all(path);
        service.Poll();
        ASSERT_TRUE(files.Read(local::LocalNotifications::FileName).has_value()) << "written at the poll after";
    }
    local::LocalNotifications read(files, clock, "");
    EXPECT_EQ(read.Pending().count(7), 1u);
}

} // namespace
