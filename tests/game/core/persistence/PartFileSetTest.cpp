#include "game/core/persistence/PartFileSet.h"
#include "game/core/persistence/SaveTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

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

} // namespace
