/*
 * Queues upgrade events on an EventStackManager, fires them and follows the order in which their
 * shows start. Stage replaces the real shows with ones that log a name and store the callback that
 * ends them, so a test moves the run forward by calling EndShow. Delays are replaced by direct
 * calls, which lets a whole run finish without any frames.
 */
#include "game/upgrades/delivery/EventStackManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GameEventData;

namespace {

// Kitchen and interior events share the same data type, so the identifier alone tells them apart.
std::shared_ptr<BaseGameEvent> Item(EventIdentifier id, const std::string& name) {
    UI::UpgradeItem item;
    item.itemID = name;
    return std::make_shared<BaseGameEvent>(std::make_shared<KitchenUpgradeData>(id, item));
}

std::shared_ptr<BaseGameEvent> Decor(const std::string& name) {
    UI::DecorUpgrade item;
    item.itemID = name;
    return std::make_shared<BaseGameEvent>(std::make_shared<DecorUpgradeData>(item));
}

/// Shows that end when the test says so, and log what started.
struct Stage {
    // The handlers set here keep a pointer to this Stage, so it must stay where it was built while
    // the stack can still call them.
    Stage() {
        stack.afterDelay = [](std::function<void()> next) { next(); };
        auto start = [this](const std::string& name, std::function<void()> done) {
            started.push_back(name);
            pending.push_back(std::move(done));
        };
        stack.shows.OnKitchenItemUpgraded = [start](const KitchenUpgradeData& d, std::function<void()> done) {
            start(d.item.itemID, std::move(done));
        };
        stack.shows.OnInteriorItemUpgraded = stack.shows.OnKitchenItemUpgraded;
        stack.shows.OnDecorItemUpgraded = [start](const DecorUpgradeData& d, std::function<void()> done) {
            start(d.item.itemID, std::move(done));
        };
    }
    void Exit() {
        auto data = std::make_shared<BaseEventData>(EventIdentifier::EXIT);
        data->OnExit = [this] { started.push_back("EXIT"); };
        stack.AddEvent(std::make_shared<BaseGameEvent>(data));
    }
    // The callback is copied out first, because ending a show can start the next one, which
    // appends to pending and may move its elements while the callback runs.
    void EndShow(int index) {
        auto done = pending[index];
        done();
    }
    EventStackManager stack;
    std::vector<std::string> started;
    // Callbacks lie here in the order their shows started, the same order as the names in started,
    // except that EXIT adds a name and no callback.
    std::vector<std::function<void()>> pending;
};

} // namespace

// A is queued first but waits for the kitchen batch. The callbacks end up as 0 for B, 1 for C, 2
// for A and 3 for D.
TEST(EventStackManagerTest, KitchenShowsPlayFirstAndTogetherThenTheRestInOrder) {
    Stage stage;
    stage.stack.AddEvent(Item(EventIdentifier::INTERIRO_UPGRADE_EVENT, "A"));
    stage.stack.AddEvent(Item(EventIdentifier::KITCHEN_UPGRADE_EVENT, "B"));
    stage.stack.AddEvent(Item(EventIdentifier::KITCHEN_UPGRADE_EVENT, "C"));
    stage.stack.AddEvent(Decor("D"));
    stage.Exit();
    stage.stack.FireEvent();
    EXPECT_EQ(stage.started, (std::vector<std::string>{"B", "C"}));
    stage.EndShow(1); // only the batch's first show reports
    EXPECT_EQ(stage.started.size(), 2u);
    stage.EndShow(0);
    EXPECT_EQ(stage.started, (std::vector<std::string>{"B", "C", "A"}));
    // A second firing during the run is refused and its events are not played.
    stage.stack.AddEvent(Decor("late"));
    stage.stack.FireEvent();
    // Ending A starts D, and ending D reaches EXIT, with "late" missing from the log.
    stage.EndShow(2);
    stage.EndShow(3);
    EXPECT_EQ(stage.started, (std::vector<std::string>{"B", "C", "A", "D", "EXIT"}));
    EXPECT_TRUE(stage.stack.running.empty());
}

TEST(EventStackManagerTest, ShowsWithNothingToShowRunThroughInOrder) {
    Stage stage;
    // Clearing the handlers leaves no one to report an end, so the run has to step over such
    // events by itself instead of waiting.
    stage.stack.shows = {};
    stage.stack.AddEvent(Item(EventIdentifier::KITCHEN_UPGRADE_EVENT, "B"));
    stage.stack.AddEvent(Item(EventIdentifier::KITCHEN_UPGRADE_EVENT, "C"));
    stage.stack.AddEvent(Decor("D"));
    stage.Exit();
    bool levelStarted = false;
    stage.stack.startGameAfterItemUpgrade = [&] { levelStarted = true; };
    stage.stack.FireEvent();
    EXPECT_EQ(stage.started, (std::vector<std::string>{"EXIT"}));
    EXPECT_TRUE(stage.stack.running.empty());
    stage.stack.onItemUpgradeCompleted();
    EXPECT_TRUE(levelStarted);
}
