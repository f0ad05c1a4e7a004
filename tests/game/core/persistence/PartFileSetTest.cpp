#include "game/core/persistence/PartFileSet.h"
#include "game/core/persistence/SaveTestSupport.h"

#include "base/Errors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace {

using File = PartFileSet::File;

/// A disk whose writes wait while it is held, as a slow disk makes the saving thread wait, and which keeps every
/// journal written: each is a set that a kill from then on leaves in the folder.
class SlowFileStore : public save_testing::FailingFileStore {
public:
    using FailingFileStore::FailingFileStore;

    void Write(std::string_view path, std::string_view bytes) override {
        {
            std::unique_lock hold(lock);
            released.wait(hold, [&] { return !held; });
            if (path.ends_with("saving.journal")) journals.emplace_back(bytes);
        }
        FailingFileStore::Write(path, bytes);
    }
    void Hold(bool on) {
        {
            std::lock_guard hold(lock);
            held = on;
        }
        released.notify_all();
    }

    std::vector<std::string> journals;

private:
    std::mutex lock;
    std::condition_variable released;
    bool held = false;
};

struct PartFileSetTest : testing::Test {
    testing_support::TempFolder temp;
    SlowFileStore store{temp.Path()};
    PartFileSet set{store, "saves"};

    /// Writes on another thread, and answers whether the write came back within a second while the disk is held.
    bool WritesWithoutWaiting(const std::vector<File>& files) {
        auto writing = std::async(std::launch::async, [&] { set.Write(files); });
        bool back = writing.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
        if (!back) store.Hold(false);
        writing.get();
        return back;
    }
    std::string OnDisk(const std::string& name) { return store.Read("saves/" + name).value_or("(missing)"); }
};

// Changes made while the worker waits on the disk come back at once, read back as made, and reach the disk
// merged into one set after the one being written: the journal of that set holds the newest bytes of every file
// changed meanwhile, so a kill while it is put in place leaves the state of the last change, not a mix.
TEST_F(PartFileSetTest, ChangesWhileTheWorkerWritesAreQueuedAsOneNewestSet) {
    set.Write({{"a", "1"}, {"b", "1"}});
    set.FlushInBackground(true);
    store.Hold(true);
    ASSERT_TRUE(WritesWithoutWaiting({{"a", "2"}, {"b", "2"}}));
    ASSERT_TRUE(WritesWithoutWaiting({{"a", "3"}, {"b", "2"}}));
    ASSERT_TRUE(WritesWithoutWaiting({{"a", "3"}, {"b", "4"}}));
    EXPECT_EQ(set.Read("a"), "3");
    EXPECT_EQ(set.Read("b"), "4");
    EXPECT_EQ(OnDisk("a"), "1") << "the worker still waits on the disk";

    store.Hold(false);
    set.Settle();
    EXPECT_EQ(OnDisk("a"), "3");
    EXPECT_EQ(OnDisk("b"), "4");
    EXPECT_FALSE(store.Exists("saves/saving.journal"));
    ASSERT_EQ(store.journals.size(), 3u);
    EXPECT_EQ(store.journals[1], "a\n1\n2b\n1\n2");
    EXPECT_EQ(store.journals[2], "a\n1\n3b\n1\n4");
    EXPECT_EQ(set.Write({{"a", "3"}, {"b", "4"}}), 0) << "what was queued counts as written";
}

// A set that fails before it is saved stops the worker: the changes queued behind it are not written over the
// set from before, and the next change writes everything that differs from the folder.
TEST_F(PartFileSetTest, ChangesQueuedBehindAFailedSetAreWrittenWholeByTheNextChange) {
    set.Write({{"a", "1"}, {"b", "1"}});
    set.FlushInBackground(true);
    store.Hold(true);
    store.changes = 0;
    store.failAfter = 0;
    ASSERT_TRUE(WritesWithoutWaiting({{"a", "2"}, {"b", "1"}}));
    ASSERT_TRUE(WritesWithoutWaiting({{"a", "2"}, {"b", "3"}}));
    store.Hold(false);
    set.Settle();
    EXPECT_FALSE(set.TakeFailure().empty());
    EXPECT_EQ(OnDisk("a"), "1");
    EXPECT_EQ(OnDisk("b"), "1");

    store.failAfter = -1;
    EXPECT_EQ(set.Write({{"a", "2"}, {"b", "3"}}), 2);
    set.Settle();
    EXPECT_EQ(OnDisk("a"), "2");
    EXPECT_EQ(OnDisk("b"), "3");
}

// A set handed over as the work that makes it is made on the worker, so its writer comes back at once. A read, and
// a write of bytes, that come before it is made wait for it: the read answers it, and the write follows it on disk.
// A maker that fails is a failed set: the folder keeps the set from before and the next change writes anew.
TEST_F(PartFileSetTest, ASetHandedOverAsWorkIsMadeOnTheWorkerAndFollowedInOrder) {
    set.Write({{"a", "1"}, {"b", "1"}});
    set.FlushInBackground(true);
    std::thread::id madeOn;
    auto slowly = [&](std::shared_future<void> released, std::vector<File> files) {
        return [&madeOn, released, files] {
            released.wait();
            madeOn = std::this_thread::get_id();
            return files;
        };
    };
    std::promise<void> first;
    set.WriteLater(slowly(first.get_future().share(), {{"a", "2"}, {"b", "2"}}));
    auto reading = std::async(std::launch::async, [&] { return set.Read("a"); });
    EXPECT_EQ(reading.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "a read waits for the set being made";
    first.set_value();
    EXPECT_EQ(reading.get(), "2");
    set.Settle();
    EXPECT_NE(madeOn, std::this_thread::get_id());
    EXPECT_EQ(OnDisk("a"), "2");

    std::promise<void> second;
    set.WriteLater(slowly(second.get_future().share(), {{"a", "3"}, {"b", "2"}}));
    auto writing = std::async(std::launch::async, [&] { set.Write({{"a", "4"}, {"b", "2"}}); });
    EXPECT_EQ(writing.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "a write of bytes waits for the set being made";
    second.set_value();
    writing.get();
    set.Settle();
    EXPECT_EQ(OnDisk("a"), "4");
    EXPECT_EQ(OnDisk("b"), "2");
    EXPECT_TRUE(set.TakeFailure().empty());

    set.WriteLater([]() -> std::vector<File> { throw FormatError("a record that does not encode"); });
    set.Settle();
    EXPECT_NE(set.TakeFailure().find("does not encode"), std::string::npos);
    set.WriteLater([] { return std::vector<File>{{"a", "4"}, {"b", "2"}}; });
    set.Settle();
    EXPECT_EQ(OnDisk("a"), "4");
    EXPECT_EQ(set.Write({{"a", "4"}, {"b", "2"}}), 0) << "what was made counts as written";
}

} // namespace
