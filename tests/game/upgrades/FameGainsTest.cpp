/*
 * Adds fame in two batches and checks the starting value and the list of gains kept for the
 * display.
 */
#include "game/upgrades/fame/FameGains.h"
#include "../store/StoreFixture.h"
#include "game/core/persistence/EconomyHandler.h"

#include <gtest/gtest.h>

using namespace UI;

using FameGainsTest = store_testing::StoreTest;

TEST_F(FameGainsTest, ABatchKeepsTheFameBeforeItsFirstGainAndEveryGainUntilItIsShown) {
    Start();
    FameGains::Add(10);
    FameGains::Add(5);
    // A gain of zero leaves no entry in the list.
    FameGains::Add(0);
    EXPECT_EQ(facade->cachedCurrentFame, 0);
    EXPECT_EQ(facade->increaseFameToValue, (List<int>{10, 5}));
    EXPECT_EQ(facade->economy->GetFame(0, 0), 15);

    FameGains::MarkShown();
    // The first gain after MarkShown opens a new batch: it starts from 15 and drops the old
    // entries.
    FameGains::Add(7);
    EXPECT_EQ(facade->cachedCurrentFame, 15);
    EXPECT_EQ(facade->increaseFameToValue, (List<int>{7}));
}
